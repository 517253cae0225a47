#pragma once
// The text of a PDF file as Qt writes it, measured in points: each run of
// glyphs its font size (the em), where its first glyph stands and the moves
// from one glyph to the next.
// Qt draws in device dots under one scaling "cm" per page (which also moves
// the origin to the printable area's corner when the page has margins),
// selects a font with "/Fn SIZE Tf" and places every glyph with "X Y Td";
// its streams are deflated.

#include <QByteArray>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace brindle::testing {

struct PdfTextRun {
    double em = 0;             // points
    double x = 0;              // the first glyph's origin, points from the page's left edge
    double y = 0;              // and from its top edge, down to the baseline
    std::vector<double> steps; // points from each glyph to the next
};

inline std::vector<std::string> PdfInflatedStreams(const std::string& pdf) {
    std::vector<std::string> streams;
    for (std::size_t at = pdf.find("stream\n"); at != std::string::npos;
         at = pdf.find("stream\n", at + 1)) {
        if (at >= 3 && pdf.compare(at - 3, 3, "end") == 0) continue;
        const std::size_t begin = at + 7;
        const std::size_t end = pdf.find("endstream", begin);
        if (end == std::string::npos) break;
        // qUncompress wants the inflated size first; a generous guess does.
        QByteArray deflated("\x00\x10\x00\x00", 4);
        deflated.append(pdf.data() + begin, static_cast<qsizetype>(end - begin));
        const QByteArray inflated = qUncompress(deflated);
        if (!inflated.isEmpty()) streams.push_back(inflated.toStdString());
    }
    return streams;
}

inline std::vector<PdfTextRun> PdfTextRuns(const std::string& pdf) {
    std::vector<PdfTextRun> runs;
    static const std::regex scaling(R"(([-0-9.]+) 0 0 [-0-9.]+ ([-0-9.]+) ([-0-9.]+) cm)");
    static const std::regex mediaBox(R"(/MediaBox \[0 0 [0-9.]+ ([0-9.]+)\])");
    static const std::regex font(R"(/F\d+ ([0-9.]+) Tf)");
    static const std::regex move(R"(([-0-9.]+) ([-0-9.]+) Td)");
    // The "cm" puts y = 0 at the page's foot; runs are measured from its top.
    std::smatch box;
    const double pageHeight = std::regex_search(pdf, box, mediaBox) ? std::stod(box[1]) : 0;
    for (const std::string& stream : PdfInflatedStreams(pdf)) {
        std::smatch found;
        if (!std::regex_search(stream, found, scaling)) continue;
        const double scale = std::stod(found[1]);
        const double left = std::stod(found[2]);
        const double top = pageHeight - std::stod(found[3]);
        for (std::size_t at = stream.find("BT\n"); at != std::string::npos;
             at = stream.find("BT\n", at + 1)) {
            const std::string block = stream.substr(at, stream.find("ET", at) - at);
            PdfTextRun run;
            if (std::regex_search(block, found, font)) run.em = std::stod(found[1]) * scale;
            bool first = true;
            for (auto it = std::sregex_iterator(block.begin(), block.end(), move);
                 it != std::sregex_iterator(); ++it) {
                // Qt's text matrix turns y over once more: the first move
                // is the glyph's place on the page.
                if (first) {
                    run.x = left + std::stod((*it)[1]) * scale;
                    run.y = top - std::stod((*it)[2]) * scale;
                } else {
                    run.steps.push_back(std::stod((*it)[1]) * scale);
                }
                first = false;
            }
            runs.push_back(run);
        }
    }
    return runs;
}

} // namespace brindle::testing
