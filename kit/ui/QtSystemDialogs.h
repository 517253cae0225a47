/*
 * Declares the Qt implementation of SystemDialogs; callers work through the base interface, so
 * helpers such as SaveUnderNewName do not depend on it.
 */
#pragma once

#include "kit/ui/SystemDialogs.h"

namespace brindle::ui {

class QtSystemDialogs : public SystemDialogs {
public:
    Answer MessageBox(QWidget* owner, const QString& text, const QString& caption, Buttons buttons,
                      Icon icon) override;
    std::optional<FileChoice> OpenFile(const FileRequest& request) override;
    // An empty optional ends SaveUnderNewName before it writes or touches the caller's filter
    // index.
    std::optional<FileChoice> SaveFile(const FileRequest& request) override;
    std::optional<FontChoice> ChooseFont(const FontRequest& request) override;
    std::optional<QString> InputBox(QWidget* owner, const QString& caption, const QString& prompt,
                                    const QString& text) override;
    void About(QWidget* owner, const QString& caption, const QString& text) override;
};

} // namespace brindle::ui
