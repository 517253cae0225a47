/*
 * Turns command-line options into a label layout, reads an address book and has its labels printed
 * to a PDF. BookLabels drives the work: ReadOptions gathers the options into a map and fills a
 * LabelJob from a named sheet or from separate measures, and the book is read only once that has
 * succeeded. The helpers write their own message to err and return false, so callers just pass the
 * failure on. Bad options give status 2; a damaged or empty book or a failed print gives 1.
 */
#include "PrintCommands.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <ostream>

#include "contavo/addressbook/BookFile.h"
#include "contavo/labels/LabelLayout.h"
#include "contavo/labels/LabelPrintout.h"
#include "contavo/labels/LabelSheets.h"
#include "kit/text/Cp1252.h"
#include "kit/text/NumberText.h"
#include "tools/brindle/FontOption.h"
#include "tools/brindle/SameFile.h"

namespace brindle::cli {

namespace {

struct LabelJob {
    LabelForm form;
    PrintFont font; // all zero: the printer's default font, 10 points
    ui::Paper paper = ui::Paper::Letter;
    std::int32_t start = 1; // the first cell to print on, in the fill order
};

// The result is always false, so a check can report its problem and fail in one return statement.
bool Fail(Io io, const std::string& problem) {
    io.err << "brindle: " << problem << "\n";
    return false;
}

// Reads one length in inches. An absent optional measure becomes 0; a given one must fit a Real48
// and be at most 1000. The positive flag decides about zero: 0 is accepted for --left but refused
// for --width.
bool Measure(Io io, const std::map<std::string, std::string>& values, const std::string& name,
             bool required, bool positive, Real48& into) {
    const auto found = values.find(name);
    if (found == values.end()) {
        if (required) return Fail(io, "--" + name + " is missing");
        into = *Real48::FromDouble(0);
        return true;
    }
    const std::optional<double> value = ParseDecimal(found->second);
    // Empty when either the parsing or the conversion failed. The condition below tests it first,
    // so *value is read only when there is one.
    const std::optional<Real48> real = value ? Real48::FromDouble(*value) : std::nullopt;
    if (!real || (positive && *value <= 0) || (!positive && *value < 0) || *value > 1000)
        return Fail(io, "--" + name + " must be a number of inches" +
                            (positive ? " above 0" : ", 0 or more") + ", not \"" + found->second +
                            "\"");
    into = *real;
    return true;
}

// Comparing with the floor refuses fractions: 2.5 fails because its floor is 2, while 10 passes.
// The upper limit keeps the cast to 16 bits exact.
bool Count(Io io, const std::map<std::string, std::string>& values, const std::string& name,
           std::int16_t& into) {
    const auto found = values.find(name);
    if (found == values.end()) return Fail(io, "--" + name + " is missing");
    const std::optional<double> value = ParseDecimal(found->second);
    if (!value || *value != std::floor(*value) || *value < 1 || *value > 255)
        return Fail(io, "--" + name + " must be a whole number from 1 to 255, not \"" +
                            found->second + "\"");
    into = static_cast<std::int16_t>(*value);
    return true;
}

// --sheet names a common sheet, which brings its own form and paper (another
// paper may still be asked for); the form's measures then have no place.
bool ReadSheet(Io io, const std::map<std::string, std::string>& values, LabelJob& job) {
    // The map's keys have already lost their leading dashes. Any measure given beside --sheet is
    // refused rather than silently ignored.
    for (const char* measure : {"rows", "columns", "width", "height", "left", "top"})
        if (values.count(measure))
            return Fail(io, std::string("--sheet takes the place of --") + measure);
    // The caller must have found "sheet" in the map already, as at() throws for a missing key.
    const std::optional<LabelSheet> sheet = FindLabelSheet(values.at("sheet"));
    if (!sheet) {
        std::string names;
        for (const LabelSheet& known : CommonLabelSheets())
            names += (names.empty() ? "" : ", ") + known.form.name;
        return Fail(io, "--sheet: no sheet is named \"" + values.at("sheet") +
                            "\"; the sheets are " + names);
    }
    // The form is replaced whole, including the name ReadOptions gave it.
    job.form = sheet->form;
    if (sheet->paper == "A4") job.paper = ui::Paper::A4;
    return true;
}

// The order of the steps matters: the form must be complete before --start can be checked against
// its cells, and --paper is read after the sheet so that it wins over the sheet's paper.
bool ReadOptions(const std::vector<std::string>& options, Io io, LabelJob& job) {
    std::map<std::string, std::string> values;
    // Options come in pairs, so "--rows" "10" is stored as "10" under "rows". A repeated option
    // keeps its last value, and an unknown name is reported before a missing value.
    for (std::size_t i = 0; i < options.size(); i += 2) {
        const std::string& option = options[i];
        static const char* known[] = {"--rows", "--columns", "--width", "--height", "--left",
                                      "--top",  "--font",    "--paper", "--sheet",  "--start"};
        if (std::find(std::begin(known), std::end(known), option) == std::end(known))
            return Fail(io, "unknown option " + option);
        if (i + 1 >= options.size()) return Fail(io, option + " needs a value");
        values[option.substr(2)] = options[i + 1];
    }
    job.form.name = "brindle";
    // Without a sheet, the chain of || stops at the first measure that fails, so only one problem
    // is told.
    if (values.count("sheet")) {
        if (!ReadSheet(io, values, job)) return false;
    } else if (!Count(io, values, "rows", job.form.rows) ||
               !Count(io, values, "columns", job.form.columns) ||
               !Measure(io, values, "width", true, true, job.form.labelWidth) ||
               !Measure(io, values, "height", true, true, job.form.labelHeight) ||
               !Measure(io, values, "left", false, false, job.form.leftMargin) ||
               !Measure(io, values, "top", false, false, job.form.topMargin))
        return false;
    if (values.count("start")) {
        // A partly used sheet: the cells before it stay empty.
        const std::int32_t cells = LabelGrid(job.form).PerPage();
        // With 30 cells to a sheet, 30 is accepted and 31 refused.
        const std::optional<double> start = ParseDecimal(values["start"]);
        if (!start || *start != std::floor(*start) || *start < 1 || *start > cells)
            return Fail(io, "--start must be a whole number from 1 to " + std::to_string(cells) +
                                " (the labels of one sheet), not \"" + values["start"] + "\"");
        job.start = static_cast<std::int32_t>(*start);
    }
    if (values.count("font")) {
        std::string error;
        const std::optional<PrintFont> font = ParseFontOption(values["font"], error);
        if (!font) return Fail(io, error);
        job.font = *font;
    }
    if (values.count("paper")) {
        if (values["paper"] == "A4")
            job.paper = ui::Paper::A4;
        else if (values["paper"] == "Letter")
            job.paper = ui::Paper::Letter; // over a sheet's own paper
        else
            return Fail(io, "--paper must be Letter or A4");
    }
    return true;
}

} // namespace

// Options are checked before the book is opened, so a mistyped command costs no reading.
int BookLabels(const std::string& bookPath, const std::string& pdfPath,
               const std::vector<std::string>& options, Io io) {
    LabelJob job;
    if (!ReadOptions(options, io, job)) return 2;
    const BookContent book = ReadBook(bookPath);
    if (book.outOfMemory) return OutOfMemory(io);
    if (book.status != BookContent::Status::Ok) {
        const std::string reason = book.status == BookContent::Status::Damaged
                                       ? bookPath + " is damaged: " + book.error
                                       : book.error;
        io.err << "brindle: " << reason << "\n";
        return 1;
    }
    if (book.records.IsEmpty()) {
        io.err << "brindle: Nothing to print\n";
        return 1;
    }
    // This has to come before printPdf, which is given the output path to write.
    if (SameFile(bookPath, pdfPath, io)) return 1;
    // Only the book's file name, without its folders, goes to the printout.
    LabelPrintout printout(std::filesystem::path(bookPath).filename().string(), book.records,
                           job.form, job.font, job.start);
    // An empty string means the PDF was made; any other is the message to show.
    const std::string error = io.printPdf(printout, pdfPath, job.paper);
    if (!error.empty()) {
        io.err << "brindle: " << error << "\n";
        return 1;
    }
    return 0;
}

} // namespace brindle::cli
