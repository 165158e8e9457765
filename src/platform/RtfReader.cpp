/*
 * Turns the bytes of a page into a QTextDocument, or into the plain text that document would give.
 * Bytes that begin, after an optional UTF-8 byte-order mark and white space, with "{\rtf" go to a
 * Parser, which keeps a stack of group states copied on each '{' and dropped on each '}'; anything
 * else is read as 8-bit lines. Characters gather into runs sharing one character state and go to a
 * Sink: DocSink writes them into a document, PlainSink into a string. Font and color tables are
 * collected as read and apply to the text after them.
 */
#include "RtfReader.h"
#include "Cp1252.h"
#include "LayoutCheck.h"
#include "SafeFile.h"

#include <QColor>
#include <QSet>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdlib>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// Pages are written by hand and nest a few groups at most; anything deeper
// than this is skipped rather than followed.
constexpr int kMaxDepth = 128;
// Numbers saturate here; "\fs99999999999" is nonsense, not a reason to overflow.
constexpr long kMaxParam = 1000000000L;
// Bounded as web pages are: past this a page is not one of ours, and laying
// it out would hold the screen up.
constexpr qint64 kMaxFileBytes = SafeFile::kMaxPageBytes;

// Character formatting of the text being read; two states are equal only when every field matches,
// and any difference ends the current run. halfPoints counts as \fs does, so 24 gives 12 points.
struct CharState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 0;     // 0: the widget's own size
    bool hasColor = false;
    QRgb color = 0;
    long font = -1;         // number in the font table; -1: the page's default font
    bool operator==(const CharState&) const = default;
};

// Where a group's text goes: Text is shown, Skip is dropped with everything nested in it, and the
// two tables take entries from the group's text and control words instead of showing it.
enum class Dest { Text, Skip, ColorTable, FontTable };

// How a paragraph is laid out: alignment, space before and after it and
// its line spacing (twips; a negative line spacing is exact, a positive one
// the least, and with "multiple" it counts in 240ths of a single line).
struct ParaState {
    Qt::Alignment align = Qt::AlignLeft;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int lineSpacing = 0;
    bool multiple = false;
};

struct GroupState {
    CharState chr;
    ParaState para;
    int uc = 1;
    Dest dest = Dest::Text;
};

// Where the text goes: a QTextDocument or a plain string.
class Sink {
public:
    // Parser and plainText call run and paragraph any number of times and then finish once, with
    // the layout of the last paragraph.
    virtual ~Sink() = default;
    virtual void run(const QString& text, const CharState& chr) = 0;
    virtual void paragraph(const ParaState& para) = 0;
    virtual void finish(const ParaState& para) = 0;
};

// Font numbers and their names, as the page's font table gives them.
struct FontTable {
    // A later entry with the same number replaces an earlier one.
    std::unordered_map<long, QString> names;
    long defaultFont = -1;
    // A negative number stands for the default font; the result is empty when neither is in the
    // table, and DocSink then leaves the family unset.
    QString family(long font) const {
        const auto it = names.find(font >= 0 ? font : defaultFont);
        return it == names.end() ? QString() : it->second;
    }
};

class DocSink : public Sink {
public:
    // All insertions form one edit block, opened here and closed in finish, so finish must follow
    // the last run.
    DocSink(QTextDocument& doc, const FontTable& fonts) : cursor_(&doc), fonts_(fonts) { cursor_.beginEditBlock(); }
    void run(const QString& text, const CharState& c) override {
        QTextCharFormat f;
        const QString family = fonts_.family(c.font);
        if (!family.isEmpty()) f.setFontFamilies(QStringList{family});
        f.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(c.italic);
        f.setFontUnderline(c.underline);
        // Size 0 leaves the point size to the document; \fs25 gives 12.5 points.
        if (c.halfPoints > 0) f.setFontPointSize(c.halfPoints / 2.0);
        if (c.hasColor) f.setForeground(QColor::fromRgb(c.color));
        cursor_.insertText(text, f);
    }
    // The ended block gets its layout before the new one is split off; the new block starts with a
    // copy of this format, which setFormat later compares against.
    void paragraph(const ParaState& para) override {
        setFormat(para);
        cursor_.insertBlock();
    }
    void finish(const ParaState& para) override {
        setFormat(para);
        cursor_.endEditBlock();
    }
private:
    void setFormat(const ParaState& para) {
        // Twips to pixels at the 96 dots per inch the text is laid out at.
        constexpr double twipsPerPixel = 15.0;
        QTextBlockFormat bf = cursor_.blockFormat();
        QTextBlockFormat want = bf;
        want.setAlignment(para.align);
        // A page that sets no spacing leaves the blocks as Qt makes them.
        if (para.spaceBefore || bf.hasProperty(QTextFormat::BlockTopMargin))
            want.setTopMargin(para.spaceBefore / twipsPerPixel);
        if (para.spaceAfter || bf.hasProperty(QTextFormat::BlockBottomMargin))
            want.setBottomMargin(para.spaceAfter / twipsPerPixel);
        // No line spacing resets the height to single only when one was inherited; otherwise the
        // block stays as Qt makes it.
        if (para.lineSpacing == 0) {
            if (bf.hasProperty(QTextFormat::LineHeightType)) want.setLineHeight(100, QTextBlockFormat::SingleHeight);
        } else if (para.multiple)
            want.setLineHeight(std::abs(para.lineSpacing) * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
        else if (para.lineSpacing < 0)
            want.setLineHeight(-para.lineSpacing / twipsPerPixel, QTextBlockFormat::FixedHeight);
        else
            want.setLineHeight(para.lineSpacing / twipsPerPixel, QTextBlockFormat::MinimumHeight);
        if (!(want == bf)) cursor_.setBlockFormat(want);
    }
    QTextCursor cursor_;
    const FontTable& fonts_;
};

// Gives the same text as QTextDocument::toPlainText() of the parsed document.
class PlainSink : public Sink {
public:
    // Line separators and no-break spaces come out as a newline and a space, as
    // QTextDocument::toPlainText gives them.
    void run(const QString& text, const CharState&) override {
        for (QChar ch : text) {
            if (ch == QChar::LineSeparator) ch = QLatin1Char('\n');
            else if (ch == QChar::Nbsp) ch = QLatin1Char(' ');
            out.append(ch);
        }
    }
    // Each paragraph ends with a newline and finish adds none, so nothing follows the last
    // paragraph.
    void paragraph(const ParaState&) override { out.append(QLatin1Char('\n')); }
    void finish(const ParaState&) override {}
    QString out;
};

enum class Kw {
    Par, Line, Tab, Bold, Italic, Underline, UnderlineNone, FontSize, Plain, Pard,
    AlignLeft, AlignCenter, AlignRight, AlignJustify, SpaceBefore, SpaceAfter, LineSpacing, LineMultiple, ColorFore, ColorTable, Red, Green, Blue,
    Uc, U, Bin, SkipDest, Font, DefaultFont, FontTableDest, Emdash, Endash, Lquote, Rquote, Ldblquote, Rdblquote, Bullet, Space,
};

// Built once on first use; the keys view string literals, which last for the whole run. Several
// words share one kind: \sect, \page and \row end a paragraph as \par does, \cell is a tab, and
// every underline style is plain underline.
const std::unordered_map<std::string_view, Kw>& keywords() {
    static const std::unordered_map<std::string_view, Kw> table = {
        {"par", Kw::Par}, {"sect", Kw::Par}, {"page", Kw::Par}, {"row", Kw::Par},
        {"line", Kw::Line}, {"tab", Kw::Tab}, {"cell", Kw::Tab},
        {"b", Kw::Bold}, {"i", Kw::Italic},
        {"ul", Kw::Underline}, {"uld", Kw::Underline}, {"uldb", Kw::Underline}, {"ulw", Kw::Underline},
        {"ulth", Kw::Underline}, {"uldash", Kw::Underline}, {"ulwave", Kw::Underline},
        {"ulnone", Kw::UnderlineNone},
        {"fs", Kw::FontSize}, {"plain", Kw::Plain}, {"pard", Kw::Pard},
        {"ql", Kw::AlignLeft}, {"qc", Kw::AlignCenter}, {"qr", Kw::AlignRight}, {"qj", Kw::AlignJustify},
        {"sb", Kw::SpaceBefore}, {"sa", Kw::SpaceAfter}, {"sl", Kw::LineSpacing}, {"slmult", Kw::LineMultiple},
        {"cf", Kw::ColorFore}, {"colortbl", Kw::ColorTable},
        {"red", Kw::Red}, {"green", Kw::Green}, {"blue", Kw::Blue},
        {"uc", Kw::Uc}, {"u", Kw::U}, {"bin", Kw::Bin},
        {"emdash", Kw::Emdash}, {"endash", Kw::Endash}, {"lquote", Kw::Lquote}, {"rquote", Kw::Rquote},
        {"ldblquote", Kw::Ldblquote}, {"rdblquote", Kw::Rdblquote}, {"bullet", Kw::Bullet},
        {"emspace", Kw::Space}, {"enspace", Kw::Space},
        // Destinations whose content is never shown.
        {"f", Kw::Font}, {"deff", Kw::DefaultFont}, {"fonttbl", Kw::FontTableDest},
        {"filetbl", Kw::SkipDest}, {"stylesheet", Kw::SkipDest},
        {"info", Kw::SkipDest}, {"pict", Kw::SkipDest}, {"object", Kw::SkipDest},
        {"header", Kw::SkipDest}, {"headerl", Kw::SkipDest}, {"headerr", Kw::SkipDest},
        {"headerf", Kw::SkipDest}, {"footer", Kw::SkipDest}, {"footerl", Kw::SkipDest},
        {"footerr", Kw::SkipDest}, {"footerf", Kw::SkipDest}, {"footnote", Kw::SkipDest},
        {"fldinst", Kw::SkipDest}, {"listtable", Kw::SkipDest}, {"listoverridetable", Kw::SkipDest},
        {"revtbl", Kw::SkipDest}, {"rsidtbl", Kw::SkipDest}, {"generator", Kw::SkipDest},
        {"xmlnstbl", Kw::SkipDest}, {"themedata", Kw::SkipDest}, {"colorschememapping", Kw::SkipDest},
        {"datastore", Kw::SkipDest}, {"latentstyles", Kw::SkipDest}, {"nonshppict", Kw::SkipDest},
        {"bkmkstart", Kw::SkipDest}, {"bkmkend", Kw::SkipDest}, {"annotation", Kw::SkipDest},
    };
    return table;
}

bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

class Parser {
public:
    // The parser keeps pointers into bytes, which must outlive it; the bottom group state is the
    // page's own and is never popped.
    Parser(const QByteArray& bytes, Sink& sink, FontTable& fonts)
        : p_(bytes.constData()), end_(bytes.constData() + bytes.size()), sink_(sink), fonts_(fonts) {
        stack_.reserve(32);
        stack_.push_back(GroupState{});
    }

    void parse() {
        while (p_ < end_) {
            const char c = *p_++;
            switch (c) {
            case '{': openGroup(); break;
            case '}': closeGroup(); break;
            case '\\': control(); break;
            case '\r': case '\n': break;   // line ends of the file itself mean nothing
            default:
                if (skipChars_ > 0) { --skipChars_; break; }
                textByte(static_cast<unsigned char>(c));
            }
        }
        // The last run goes out before finish, which closes DocSink's edit block.
        flush();
        // The last paragraph keeps the layout its text was written in, even
        // when the groups around it have closed since.
        sink_.finish(textSincePar_ ? textPara_ : cur().para);
    }

private:
    GroupState& cur() { return stack_.back(); }
    // Nothing is shown inside groups opened past the depth bound or inside a skipped destination.
    bool silent() { return overflow_ > 0 || cur().dest == Dest::Skip; }

    void openGroup() {
        skipChars_ = 0;
        // Past the bound groups are only counted, not pushed, so the stack holds at most kMaxDepth
        // + 1 states, the base one included.
        if (overflow_ > 0 || int(stack_.size()) > kMaxDepth) { ++overflow_; return; }
        stack_.push_back(stack_.back());
    }

    void closeGroup() {
        skipChars_ = 0;
        // Closing braces pay off the counted groups first, so each pop matches a real push.
        if (overflow_ > 0) { --overflow_; return; }
        if (stack_.size() > 1) stack_.pop_back();   // a stray '}' at the top is ignored
    }

    void textByte(unsigned char b) {
        if (silent()) return;
        if (cur().dest == Dest::ColorTable) {
            if (b == ';') {
                // Each ';' ends one color entry; an entry with no \red, \green or \blue is marked
                // unset, and \cf naming it gives the default color.
                colors_.push_back(haveRgb_ ? qRgb(red_, green_, blue_) : QRgb(0));
                colorSet_.push_back(haveRgb_);
                red_ = green_ = blue_ = 0;
                haveRgb_ = false;
            }
            return;
        }
        if (cur().dest == Dest::FontTable) {
            if (b == ';') {
                // An entry is kept when its ';' arrives after a \f number; names are trimmed, drop
                // control bytes and stop growing at 256 characters.
                if (fontNumber_ >= 0) fonts_.names[fontNumber_] = fontName_.trimmed();
                fontName_.clear();
            } else if (b >= 0x20 && fontName_.size() < 256) {
                fontName_.append(Cp1252::decodeByte(b));
            }
            return;
        }
        if (b == '\t') { put(QChar(u'\t')); return; }
        // Other control bytes are dropped; each remaining byte becomes one character through
        // Cp1252::decodeByte.
        if (b < 0x20) return;
        put(Cp1252::decodeByte(b));
    }

    // One character of text with the current character state.
    void put(QChar ch) {
        if (silent() || cur().dest != Dest::Text) return;
        const char16_t u = ch.unicode();
        if (u < 0x20 && u != u'\t') return;
        if (u == 0xFDD0 || u == 0xFDD1 || u == 0xFFFC) return;   // the document's own markers
        // A paragraph separator would split the block, so it becomes a line break and only
        // paragraph() starts a new block.
        if (u == 0x2029) ch = QChar::LineSeparator;
        // A change of character state closes the run: "a{\b b}c" gives three runs, "a", a bold "b"
        // and "c".
        if (!pending_.isEmpty() && !(pendingChr_ == cur().chr)) flush();
        if (pending_.isEmpty()) pendingChr_ = cur().chr;
        pending_.append(ch);
        // The layout at the last character is kept for finish, because groups closing after it may
        // restore another.
        textPara_ = cur().para;
        textSincePar_ = true;
    }

    void flush() {
        if (pending_.isEmpty()) return;
        // A surrogate without its partner becomes the replacement character.
        const qsizetype n = pending_.size();
        for (qsizetype k = 0; k < n; ++k) {
            const QChar c = pending_.at(k);
            if (c.isHighSurrogate()) {
                if (k + 1 < n && pending_.at(k + 1).isLowSurrogate()) { ++k; continue; }
                pending_[k] = QChar::ReplacementCharacter;
            } else if (c.isLowSurrogate()) {
                pending_[k] = QChar::ReplacementCharacter;
            }
        }
        sink_.run(pending_, pendingChr_);
        pending_.clear();
        // Qt tells formats that differ only by their font apart one by one, so
        // that each new font costs more than the last. A text that uses more
        // fonts than a shown text may is read no further: one font past the
        // bound is enough for the shape check to refuse it.
        const QString family = fonts_.family(pendingChr_.font);
        if (!family.isEmpty() && usedFonts_.size() <= LayoutCheck::kMaxFonts) {
            usedFonts_.insert(family.toLower());
            // Moving p_ to the end stops the parse loop; finish still runs on what was read.
            if (usedFonts_.size() > LayoutCheck::kMaxFonts) p_ = end_;
        }
    }

    void paragraph() {
        if (silent() || cur().dest != Dest::Text) return;
        flush();
        sink_.paragraph(cur().para);
        textSincePar_ = false;
    }

    // After a backslash.
    void control() {
        if (p_ >= end_) return;
        const char c = *p_;
        if (isAlpha(c)) { controlWord(); return; }
        ++p_;
        // \' is handled before the fallback count because hexByte counts the whole escape as one
        // character.
        if (c == '\'') { hexByte(); return; }
        if (skipChars_ > 0) { --skipChars_; return; }
        switch (c) {
        case '\\': case '{': case '}': put(QChar(QLatin1Char(c))); break;
        case '~': put(QChar::Nbsp); break;
        case '-': put(QChar(0x00AD)); break;      // optional hyphen
        case '_': put(QChar(0x2011)); break;      // non-breaking hyphen
        // \* drops the rest of its group, whatever word follows it, known or not.
        case '*': if (overflow_ == 0) cur().dest = Dest::Skip; break;
        case '\r': case '\n': paragraph(); break;
        default: break;
        }
    }

    // Reads exactly two hex digits: \'41 yields byte 0x41, which textByte then handles like any
    // other byte.
    void hexByte() {
        int value = 0;
        int digits = 0;
        while (digits < 2 && p_ < end_) {
            const int h = hexValue(*p_);
            // A non-hex character ends the digits and is read again as ordinary input.
            if (h < 0) break;
            value = value * 16 + h;
            ++digits;
            ++p_;
        }
        if (digits < 2) return;   // a cut-off escape stands for nothing
        if (skipChars_ > 0) { --skipChars_; return; }
        textByte(static_cast<unsigned char>(value));
    }

    // Reads a letter name, an optional signed number and one delimiting space, then acts on the
    // name according to the current destination.
    void controlWord() {
        const char* start = p_;
        while (p_ < end_ && isAlpha(*p_)) ++p_;
        const std::string_view name(start, std::size_t(p_ - start));
        bool hasParam = false;
        long param = 0;
        bool negative = false;
        // A '-' is a sign only when a digit follows it; otherwise it stays in the input.
        if (p_ + 1 < end_ && *p_ == '-' && isDigit(p_[1])) { negative = true; ++p_; }
        while (p_ < end_ && isDigit(*p_)) {
            hasParam = true;
            if (param < kMaxParam) param = param * 10 + (*p_ - '0');
            ++p_;
        }
        if (param > kMaxParam) param = kMaxParam;
        if (negative) param = -param;
        if (p_ < end_ && *p_ == ' ') ++p_;   // the delimiter belongs to the word

        const auto& table = keywords();
        const auto it = table.find(name);
        // Unknown words do nothing, but each still counts as one fallback character.
        if (it == table.end()) {
            if (skipChars_ > 0) --skipChars_;
            return;
        }
        const Kw kw = it->second;
        if (kw == Kw::Bin) {   // raw bytes may hold braces: always step over them
            // A length reaching past the input stops at its end.
            if (hasParam && param > 0) p_ += std::min<long>(param, end_ - p_);
            return;
        }
        if (skipChars_ > 0) { --skipChars_; return; }
        if (overflow_ > 0) return;
        GroupState& g = cur();
        if (g.dest == Dest::Skip) return;
        // In the font table only \fN matters: it opens the entry that the next ';' completes.
        if (g.dest == Dest::FontTable) {
            if (kw == Kw::Font) {
                fontNumber_ = std::max<long>(param, 0);
                fontName_.clear();
            }
            return;
        }
        if (g.dest == Dest::ColorTable) {
            // Components are clamped, so \red300 counts as 255.
            const int v = int(std::clamp<long>(param, 0, 255));
            if (kw == Kw::Red) { red_ = v; haveRgb_ = true; }
            else if (kw == Kw::Green) { green_ = v; haveRgb_ = true; }
            else if (kw == Kw::Blue) { blue_ = v; haveRgb_ = true; }
            return;
        }
        // A flag word with no number or a nonzero one turns on: \b and \b1 set bold, \b0 clears
        // it.
        const bool on = !hasParam || param != 0;
        switch (kw) {
        case Kw::Par: paragraph(); break;
        case Kw::Line: put(QChar::LineSeparator); break;
        case Kw::Tab: put(QChar(u'\t')); break;
        case Kw::Bold: g.chr.bold = on; break;
        case Kw::Italic: g.chr.italic = on; break;
        case Kw::Underline: g.chr.underline = on; break;
        case Kw::UnderlineNone: g.chr.underline = false; break;
        case Kw::FontSize:
            // \fs alone gives 24 half points, 12 points; zero or negative sizes are ignored,
            // others held between 1 and 400 points.
            if (!hasParam) g.chr.halfPoints = 24;
            else if (param > 0) g.chr.halfPoints = int(std::clamp<long>(param, 2, 800));
            break;
        // \plain also returns the font to -1, the page's default.
        case Kw::Plain: g.chr = CharState{}; break;
        case Kw::Pard: g.para = ParaState{}; break;
        case Kw::AlignLeft: g.para.align = Qt::AlignLeft; break;
        case Kw::AlignCenter: g.para.align = Qt::AlignHCenter; break;
        case Kw::AlignRight: g.para.align = Qt::AlignRight; break;
        case Kw::AlignJustify: g.para.align = Qt::AlignJustify; break;
        // Spacing beyond a page's height is nonsense; it is held to 22 inches.
        case Kw::SpaceBefore: g.para.spaceBefore = int(std::clamp<long>(param, 0, 31680)); break;
        case Kw::SpaceAfter: g.para.spaceAfter = int(std::clamp<long>(param, 0, 31680)); break;
        case Kw::LineSpacing: g.para.lineSpacing = int(std::clamp<long>(param, -31680, 31680)); break;
        case Kw::LineMultiple: g.para.multiple = on; break;
        case Kw::ColorFore:
            // Entry 0, an index past the table and an unset entry all give the default color; the
            // table counts from 0.
            if (param > 0 && param < long(colors_.size()) && colorSet_[std::size_t(param)]) {
                g.chr.hasColor = true;
                g.chr.color = colors_[std::size_t(param)];
            } else {
                g.chr.hasColor = false;
            }
            break;
        case Kw::ColorTable:
            g.dest = Dest::ColorTable;
            // A new color table replaces the one before.
            colors_.clear();
            colorSet_.clear();
            red_ = green_ = blue_ = 0;
            haveRgb_ = false;
            break;
        case Kw::Uc: g.uc = int(std::clamp<long>(param, 0, 16)); break;
        case Kw::U: {
            long code = param;
            if (code < 0) code += 65536;   // written as a signed 16-bit number
            put(code >= 0 && code <= 0xFFFF ? QChar(char16_t(code)) : QChar::ReplacementCharacter);
            skipChars_ = g.uc;
            break;
        }
        case Kw::SkipDest: g.dest = Dest::Skip; break;
        case Kw::Font: g.chr.font = std::max<long>(param, 0); break;
        case Kw::DefaultFont: fonts_.defaultFont = std::max<long>(param, 0); break;
        // A new font table starts with no entry open, so a name before its first \f is dropped;
        // earlier names stay.
        case Kw::FontTableDest:
            g.dest = Dest::FontTable;
            fontNumber_ = -1;
            fontName_.clear();
            break;
        case Kw::Emdash: put(QChar(0x2014)); break;
        case Kw::Endash: put(QChar(0x2013)); break;
        case Kw::Lquote: put(QChar(0x2018)); break;
        case Kw::Rquote: put(QChar(0x2019)); break;
        case Kw::Ldblquote: put(QChar(0x201C)); break;
        case Kw::Rdblquote: put(QChar(0x201D)); break;
        case Kw::Bullet: put(QChar(0x2022)); break;
        case Kw::Space: put(QChar(u' ')); break;
        default: break;
        }
    }

    const char* p_;
    const char* end_;
    Sink& sink_;
    std::vector<GroupState> stack_;
    int overflow_ = 0;       // groups opened past kMaxDepth
    int skipChars_ = 0;      // characters still to skip after \uN
    QString pending_;
    CharState pendingChr_;
    ParaState textPara_;         // the layout in force at the last character
    bool textSincePar_ = false;
    std::vector<QRgb> colors_;
    std::vector<bool> colorSet_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool haveRgb_ = false;
    FontTable& fonts_;
    QSet<QString> usedFonts_;   // lower-case names of the fonts the text has used
    long fontNumber_ = -1;
    QString fontName_;
};

// True when, after an optional UTF-8 byte-order mark and spaces, tabs or line ends, the bytes
// begin with "{\rtf"; a shorter input gives false.
bool looksLikeRtf(const QByteArray& bytes) {
    qsizetype k = 0;
    if (bytes.startsWith("\xEF\xBB\xBF")) k = 3;
    while (k < bytes.size() && (bytes[k] == ' ' || bytes[k] == '\t' || bytes[k] == '\r' || bytes[k] == '\n')) ++k;
    return bytes.mid(k, 5) == "{\\rtf";
}

// A file that is not RTF at all is shown as plain 8-bit text.
void plainText(const QByteArray& bytes, Sink& sink) {
    const QString text = Cp1252::decode(bytes);
    QString line;
    CharState chr;
    const qsizetype n = text.size();
    for (qsizetype k = 0; k < n; ++k) {
        const QChar c = text.at(k);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && k + 1 < n && text.at(k + 1) == QLatin1Char('\n')) ++k;
            if (!line.isEmpty()) sink.run(line, chr);
            line.clear();
            sink.paragraph(ParaState{});
        } else if (c.unicode() >= 0x20 || c == QLatin1Char('\t')) {
            line.append(c);
        }
    }
    if (!line.isEmpty()) sink.run(line, chr);
    sink.finish(ParaState{});
}

void parseInto(const QByteArray& bytes, Sink& sink, FontTable& fonts) {
    if (looksLikeRtf(bytes)) Parser(bytes, sink, fonts).parse();
    else plainText(bytes, sink);
}

} // namespace

namespace RtfReader {

// Clears doc and fills it with undo off, so neither step leaves an undo history; the caller's
// setting is restored afterwards.
void parse(const QByteArray& rtf, QTextDocument& doc) {
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    doc.clear();
    // fonts is declared before the sink that reads it and is filled while parsing goes on.
    FontTable fonts;
    DocSink sink(doc, fonts);
    parseInto(rtf, sink, fonts);
    doc.setUndoRedoEnabled(undo);
}

bool readFile(const QString& path, QByteArray& bytes) { return SafeFile::readAll(path, bytes, kMaxFileBytes); }

// On a failed read the document is left as it was.
bool load(const QString& path, QTextDocument& doc) {
    QByteArray bytes;
    if (!readFile(path, bytes)) return false;
    parse(bytes, doc);
    return true;
}

// Runs the same parse into a string with no document, so the result matches the document's plain
// text.
QString toPlainText(const QByteArray& rtf) {
    PlainSink sink;
    FontTable fonts;
    parseInto(rtf, sink, fonts);
    return sink.out;
}

} // namespace RtfReader
