/*
 * Answers the program's dialogs from a queue of expected steps, so that window tests run with
 * nobody at the screen. A test queues its expectations first; each dialog call then goes through
 * Next, which records the prompt and takes the front step if its kind matches. Replies to input
 * boxes wait in a second queue that runs in step with the first. Order matters: a step is compared
 * only with the prompt that comes up while it is at the front.
 */
#include "ScriptedDialogs.h"

namespace brindle::testing {

// Each step still queued becomes a failure of its own, so a dialog that failed to appear is
// noticed even if the test never calls Done.
ScriptedDialogs::~ScriptedDialogs() {
    for (const Step& step : script_)
        ADD_FAILURE() << "expected " << step.kind.toStdString() << " \"" << step.text.toStdString()
                      << "\" was never shown";
}

void ScriptedDialogs::ExpectMessage(const QString& text, const QString& caption,
                                    ui::Answer answer) {
    script_.push_back({"message", text, caption, answer, {}, {}, false, false});
}
// The last value, true, marks the text as a prefix; MessageBox then checks only how the message
// starts, but still compares the whole caption.
void ScriptedDialogs::ExpectMessageStartingWith(const QString& text, const QString& caption) {
    script_.push_back({"message", text, caption, ui::Answer::Ok, {}, {}, false, true});
}
void ScriptedDialogs::ExpectSave(std::optional<ui::FileChoice> choice) {
    script_.push_back({"save", {}, {}, ui::Answer::Ok, std::move(choice), {}, false, false});
}
void ScriptedDialogs::ExpectOpen(std::optional<ui::FileChoice> choice) {
    script_.push_back({"open", {}, {}, ui::Answer::Ok, std::move(choice), {}, false, false});
}
void ScriptedDialogs::ExpectFont(std::optional<ui::FontChoice> choice) {
    script_.push_back({"font", {}, {}, ui::Answer::Ok, {}, std::move(choice), false, false});
}
void ScriptedDialogs::ExpectAbout() {
    script_.push_back({"about", {}, {}, ui::Answer::Ok, {}, {}, false, false});
}

// A Step has no room for the reply, so it goes into its own queue. Both are pushed here together,
// which keeps the nth reply with the nth input step.
void ScriptedDialogs::ExpectInput(const QString& caption, std::optional<QString> reply) {
    script_.push_back({"input", {}, caption, ui::Answer::Ok, {}, {}, false, false});
    inputReplies_.push_back(std::move(reply));
}

// The prompt is recorded before it is checked, so `prompts` also holds the unexpected ones. On a
// mismatch the front step stays queued: with "save" expected, a stray "message" fails the test but
// the save that follows still finds its step.
std::optional<ScriptedDialogs::Step> ScriptedDialogs::Next(const Prompt& prompt) {
    prompts.push_back(prompt);
    if (script_.empty() || script_.front().kind != prompt.kind) {
        ADD_FAILURE() << "unexpected " << prompt.kind.toStdString() << " prompt: \""
                      << prompt.text.toStdString() << "\" (" << prompt.caption.toStdString() << ")";
        return std::nullopt;
    }
    Step step = script_.front();
    script_.pop_front();
    return step;
}

ui::Answer ScriptedDialogs::MessageBox(QWidget*, const QString& text, const QString& caption,
                                       ui::Buttons buttons, ui::Icon icon) {
    const auto step = Next({"message", text, caption, buttons, icon, {}});
    // The caller needs an answer even after a failure: Ok where it is the only button, otherwise
    // No.
    if (!step) return buttons == ui::Buttons::Ok ? ui::Answer::Ok : ui::Answer::No;
    if (step->prefix)
        EXPECT_TRUE(text.startsWith(step->text)) << text.toStdString();
    else
        EXPECT_EQ(text.toStdString(), step->text.toStdString());
    EXPECT_EQ(caption.toStdString(), step->caption.toStdString());
    return step->answer;
}

std::optional<ui::FileChoice> ScriptedDialogs::OpenFile(const ui::FileRequest& request) {
    // The suggested file name stands as the prompt's text, and the whole request is kept with it
    // for the test to look at. No text or caption is compared here.
    const auto step =
        Next({"open", request.fileName, {}, ui::Buttons::Ok, ui::Icon::None, request});
    return step ? step->file : std::nullopt;
}

std::optional<ui::FileChoice> ScriptedDialogs::SaveFile(const ui::FileRequest& request) {
    const auto step =
        Next({"save", request.fileName, {}, ui::Buttons::Ok, ui::Icon::None, request});
    return step ? step->file : std::nullopt;
}

std::optional<ui::FontChoice> ScriptedDialogs::ChooseFont(const ui::FontRequest&) {
    const auto step = Next({"font", {}, {}, ui::Buttons::Ok, ui::Icon::None, {}});
    return step ? step->font : std::nullopt;
}

std::optional<QString> ScriptedDialogs::InputBox(QWidget*, const QString& caption,
                                                 const QString& prompt, const QString& text) {
    inputStarts.push_back(text);
    const auto step = Next({"input", prompt, caption, ui::Buttons::OkCancel, ui::Icon::None, {}});
    // When no step matched, the reply stays queued along with its step.
    if (!step || inputReplies_.empty()) return std::nullopt;
    EXPECT_EQ(caption.toStdString(), step->caption.toStdString());
    std::optional<QString> reply = inputReplies_.front();
    inputReplies_.pop_front();
    return reply;
}

void ScriptedDialogs::About(QWidget*, const QString& caption, const QString& text) {
    // Only the kind is checked; a test that cares about the text or caption reads them from
    // `prompts`.
    Next({"about", text, caption, ui::Buttons::Ok, ui::Icon::None, {}});
}

} // namespace brindle::testing
