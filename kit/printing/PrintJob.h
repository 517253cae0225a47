#pragma once
// The page loop every printer here runs: the first page always, then further
// pages while the printout has them; pages outside the chosen range are
// drawn on a canvas that keeps nothing, so that stateful printouts stay in step.

#include "kit/printing/Printout.h"

namespace brindle {

// Where the pages go (a QPrinter, a recording).
class PageSink {
public:
    virtual ~PageSink() = default;
    // False ends the job (cancelled by the user, or the device failed).
    virtual bool BeginPage(int page) = 0;
    virtual PrintCanvas& Canvas() = 0;
    virtual bool EndPage(int page) = 0;
};

enum class JobEnd { Done, Stopped };

// Runs `printout` into `sink`; `range` limits the pages that reach the sink.
// A runaway printout is stopped after `maxPages` pages.
JobEnd RunPrintout(Printout& printout, PageSink& sink, const PrintRange& range = {},
                   int maxPages = 1000000);

// How many times each page reaches the paper. Collated: the whole job, then
// the whole job again; otherwise each page `count` times before the next.
struct Copies {
    int count = 1;
    bool collate = false;
};

// RunPrintout for a device that cannot make copies itself (a PDF file): the
// printout is run once and its pages are drawn again from what was kept.
JobEnd RunPrintout(Printout& printout, PageSink& sink, const PrintRange& range, Copies copies);

} // namespace brindle
