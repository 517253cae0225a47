#pragma once
// The print service of the window tests: every job is printed onto one
// recording canvas, and what each job asked for is kept.

#include <string>
#include <vector>

#include "kit/ui/PrintService.h"
#include "tests/support/RecordingCanvas.h"

namespace brindle::testing {

struct RecordedJob {
    std::string title;
    bool wantedDialog = false;
    int firstPage = 0; // the canvas's page number of the job's first page
    int pages = 0;
    std::string refusal; // why the job printed nothing on the canvas's paper
};

class RecordingPrintService : public ui::PrintService {
public:
    RecordingCanvas canvas;
    std::vector<RecordedJob> jobs;
    // The previews shown, drawn on the same canvas as the jobs.
    std::vector<RecordedJob> previews;
    int setups = 0;
    bool setupAnswer = true;
    // What the print dialog answers for jobs that want one.
    PrintRange range;
    bool dialogAnswer = true;

    // The texts of page `page` (1-based) of the latest job.
    std::vector<DrawnText> LastJobPage(int page) const {
        return jobs.empty() ? std::vector<DrawnText>{}
                            : canvas.Page(jobs.back().firstPage + page - 1);
    }

    // The texts of page `page` (1-based) of the latest preview.
    std::vector<DrawnText> LastPreviewPage(int page) const {
        return previews.empty() ? std::vector<DrawnText>{}
                                : canvas.Page(previews.back().firstPage + page - 1);
    }

    bool Setup(QWidget*) override {
        ++setups;
        return setupAnswer;
    }
    ui::PrintResult Print(QWidget*, Printout& printout) override {
        RecordedJob job{printout.Title(), printout.WantsPrintDialog(), canvas.pages + 1, 0, {}};
        if (job.wantedDialog) {
            if (!dialogAnswer) {
                jobs.push_back(job);
                return ui::PrintResult::Cancelled;
            }
            printout.ChooseRange(range);
        }
        job.refusal = printout.PaperProblem(canvas);
        if (!job.refusal.empty()) {
            jobs.push_back(job);
            return ui::PrintResult::Failed;
        }
        RunPrintout(printout, canvas, job.wantedDialog ? range : PrintRange{});
        job.pages = canvas.pages - job.firstPage + 1;
        jobs.push_back(job);
        return ui::PrintResult::Printed;
    }
    void Preview(QWidget*, Printout& printout) override {
        RecordedJob job{printout.Title(), false, canvas.pages + 1, 0, {}};
        job.refusal = printout.PaperProblem(canvas);
        if (job.refusal.empty()) {
            RunPrintout(printout, canvas);
            job.pages = canvas.pages - job.firstPage + 1;
        }
        previews.push_back(job);
    }
};

} // namespace brindle::testing
