#pragma once
// Whether Qt can lay a parsed text out, and soon: every rich text and page is
// checked here as a document, before anything lays it out. Qt's layout never
// returns once a document grows a few million pixels tall (a long run of huge
// margins, a huge font or picture does it in a few bytes), and it slows to
// seconds on long paragraphs, long unbroken stretches, thousands of fonts or
// of format runs. Texts past these bounds are refused, never clamped: the
// caller takes its missing-file path.
#include <QtGlobal>

class QTextDocument;

class LayoutCheck {
public:
    static bool fits(const QTextDocument& doc);

    static constexpr int kMaxParagraphChars = 8 * 1024;
    static constexpr int kMaxUnbrokenChars = 256;   // Qt wraps a longer stretch anywhere, at a cost that grows with its square
    // Any one margin, spacing, indent, line height, border, padding, or side
    // of a picture as shown or as stored.
    static constexpr double kMaxLengthPixels = 4096;
    static constexpr double kMaxFontPixels = 600;   // the largest size the rich-text reader gives is 400 points
    static constexpr double kMaxHeightPixels = 1000000;   // estimated whole height; Qt hangs past about 8 million
    static constexpr int kMaxFonts = 64;   // font families named in the text
    static constexpr int kMaxFormatRuns = 20000;   // changes of format inside paragraphs
    // The narrowest box a text is shown in, for the height estimate: a text
    // is estimated as tall as it wraps there.
    static constexpr double kNarrowestPixels = 249;
};
