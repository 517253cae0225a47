#pragma once
// The dialogs of the window tests: every prompt is recorded and answered from
// a script; a prompt the script did not expect fails the test.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "kit/ui/SystemDialogs.h"

namespace brindle::testing {

struct Prompt {
    QString kind; // "message", "open", "save", "font", "input", "about"
    QString text;
    QString caption;
    ui::Buttons buttons = ui::Buttons::Ok;
    ui::Icon icon = ui::Icon::None;
    ui::FileRequest file;
};

class ScriptedDialogs : public ui::SystemDialogs {
public:
    ~ScriptedDialogs() override;

    // The next prompt must be a message box with exactly this text and caption.
    void ExpectMessage(const QString& text, const QString& caption,
                       ui::Answer answer = ui::Answer::Ok);
    // A message whose text starts with `text` (the rest comes from the system).
    void ExpectMessageStartingWith(const QString& text, const QString& caption);
    void ExpectSave(std::optional<ui::FileChoice> choice);
    void ExpectOpen(std::optional<ui::FileChoice> choice);
    void ExpectFont(std::optional<ui::FontChoice> choice);
    void ExpectAbout();
    // The next prompt must be an input box with this caption; it answers
    // the reply, or nothing for Cancel.
    void ExpectInput(const QString& caption, std::optional<QString> reply);
    bool Done() const { return script_.empty(); }

    std::vector<Prompt> prompts;      // every prompt shown, in order
    std::vector<QString> inputStarts; // the text each input box started with

    ui::Answer MessageBox(QWidget* owner, const QString& text, const QString& caption,
                          ui::Buttons buttons, ui::Icon icon) override;
    std::optional<ui::FileChoice> OpenFile(const ui::FileRequest& request) override;
    std::optional<ui::FileChoice> SaveFile(const ui::FileRequest& request) override;
    std::optional<ui::FontChoice> ChooseFont(const ui::FontRequest& request) override;
    std::optional<QString> InputBox(QWidget* owner, const QString& caption, const QString& prompt,
                                    const QString& text) override;
    void About(QWidget* owner, const QString& caption, const QString& text) override;

private:
    struct Step {
        QString kind;
        QString text;
        QString caption;
        ui::Answer answer = ui::Answer::Ok;
        std::optional<ui::FileChoice> file;
        std::optional<ui::FontChoice> font;
        bool ok = false;
        bool prefix = false;
    };
    // The next step if it is of this kind; otherwise a failure and nothing.
    std::optional<Step> Next(const Prompt& prompt);

    std::deque<Step> script_;
    std::deque<std::optional<QString>> inputReplies_;
};

} // namespace brindle::testing
