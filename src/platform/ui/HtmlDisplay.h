// Shows simple HTML, wrapped to its width and as tall as the text needs: put it into a scroller.
// It loads no file and no address, follows no link, and keeps the text readable on the dark theme.
#pragma once

#include "platform/ui/TextBlock.h"

#include <QWidget>

#include <memory>

class QTextDocument;

class HtmlDisplay : public QWidget, public Captioned {
public:
    explicit HtmlDisplay(const QString& html = {});
    ~HtmlDisplay() override;

    const QString& html() const { return _html; }
    void setHtml(const QString& html);
    /// Shows the text as it is, markup and line breaks included.
    void setText(const QString& text);
    /// The size of the body text, for 160 dpi.
    void setFontSize(int size);
    /// In percent of the font's own, for the texts that are set from now on.
    void setLineHeight(int percent) { _lineHeight = percent; }
    /// Drops the paragraphs of the present text that show nothing, except in tables.
    void removeEmptyParagraphs();

    /// The text without its markup.
    QString text() const override;
    bool isTextClipped() const override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSizeF layOut(int width) const;

    QString _html;
    int _lineHeight = 100;
    std::unique_ptr<QTextDocument> _document;
};
