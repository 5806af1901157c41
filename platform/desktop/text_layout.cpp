/*
 * Turns a text block into one picture in three stages: text is cut at newlines into paragraphs,
 * each paragraph into unbreakable pieces, and the pieces are packed greedily into lines for as
 * long as the measured width fits. The renderer settles the real weight and size first, then
 * measures and draws with that same font, so a line takes the width it was broken for. The helpers
 * walk the text by UTF-8 lead bytes, and each step moves at least one byte, so malformed text
 * cannot stall a loop. Breaking depends only on the measuring function passed in, not on a font.
 */
#include "platform/desktop/text_layout.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/desktop/fonts.hpp"

namespace desktop {

namespace {

// Length of the UTF-8 sequence that starts with byte c (1 for stray bytes).
std::size_t SequenceLength(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    return 1;
}

// Joins the payload bits of a sequence of len bytes, 1 to 4, without checking that the trailing
// bytes are continuation bytes. For 配, bytes E9 85 8D give 0x9000 | 0x140 | 0x0D = 0x914D. A
// sequence that would run past the end yields U+FFFD.
char32_t Decode(const std::string& s, std::size_t i, std::size_t len) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    if (i + len > s.size()) return 0xFFFD;
    switch (len) {
        case 1:
            return b(0);
        case 2:
            return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3:
            return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        default:
            return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) |
                   (b(3) & 0x3F);
    }
}

// Scripts written without spaces may break between any two characters.
bool BreaksAnywhere(char32_t c) {
    // The ranges take in kana, Hangul syllables and full-width forms as well as ideographs.
    // Characters above U+FFFF are outside them and are treated like letters of a word.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Punctuation that may not begin a line; it stays with what precedes it.
bool ClosesLine(char32_t c) {
    switch (c) {
        case 0x3001:
        case 0x3002:
        case 0xFF0C:
        case 0xFF0E:
        case 0xFF1A:
        case 0xFF1B:
        case 0xFF01:
        case 0xFF1F:
        case 0xFF09:
        case 0x300B:
        case 0x300D:
        case 0x300F:
        case 0x201D:
        case 0x2019:
        case 0x3011:
        case 0xFF5E:
            return true;
        default:
            return false;
    }
}

// Splits a paragraph into pieces that may not be broken: a word with the
// spaces after it, or one character of a script without spaces.
std::vector<std::string> Tokens(const std::string& para) {
    std::vector<std::string> out;
    std::string cur;
    // True when the next ordinary character must start a new piece, which is the case after a
    // space, closing punctuation or a character that breaks anywhere.
    bool inSpaces = false;
    for (std::size_t i = 0; i < para.size();) {
        const std::size_t len =
            std::min(SequenceLength(static_cast<unsigned char>(para[i])), para.size() - i);
        const char32_t c = Decode(para, i, len);
        const std::string ch = para.substr(i, len);
        i += len;
        if (c == ' ') {
            cur += ch;
            inSpaces = true;
            continue;
        }
        // Tested before BreaksAnywhere because most of these marks also lie in its ranges and
        // would otherwise start a piece of their own. With U+FF0C between 配 and 融, the mark joins
        // 配 and 融 begins the second piece.
        if (ClosesLine(c)) {
            cur += ch;
            inSpaces = true;  // a break may follow it
            continue;
        }
        if (BreaksAnywhere(c)) {
            if (!cur.empty()) out.push_back(cur);
            cur = ch;
            inSpaces = true;  // the next character starts a new piece
            continue;
        }
        if (inSpaces && !cur.empty()) {
            out.push_back(cur);
            cur.clear();
        }
        inSpaces = false;
        cur += ch;
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

// The face has no bold weight of its own, and synthetic bold fills in the
// dense strokes of Chinese characters (配, 融); bold text that holds them is
// set in the regular weight, a little larger, instead.
constexpr float kDenseBoldScale = 1.12f;

// Uses the same ranges as line breaking, so a single full-width punctuation mark is enough to make
// the whole text count as dense.
bool HasDenseScript(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t len =
            std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        if (BreaksAnywhere(Decode(text, i, len))) return true;
        i += len;
    }
    return false;
}

// Removes plain spaces only. Lines are measured in this trimmed form, so spaces at a break never
// push a word to the next line.
std::string TrimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Splits one over-wide word between characters.
void SplitWord(const std::string& word, int maxWidth, const MeasureFn& measure,
               std::vector<std::string>& lines, std::string& line) {
    for (std::size_t i = 0; i < word.size();) {
        const std::size_t len =
            std::min(SequenceLength(static_cast<unsigned char>(word[i])), word.size() - i);
        const std::string ch = word.substr(i, len);
        i += len;
        // An empty line takes its character even if that alone is too wide, so the split always
        // advances. With 10-pixel characters and a limit of 25, "abcde" adds "ab" and "cd" to
        // lines and leaves "e" in line, where the next piece may join it.
        if (!line.empty() && measure(TrimRight(line + ch)) > maxWidth) {
            lines.push_back(TrimRight(line));
            line.clear();
        }
        line += ch;
    }
}

}  // namespace

// Returns at least one line, since empty text gives one empty line and a trailing newline adds
// another. Without a width limit paragraphs are kept as they are, including trailing spaces.
std::vector<std::string> BreakLines(const std::string& text, int maxWidth,
                                    const MeasureFn& measure) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text.find('\n', start);
        std::string para =
            text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        if (maxWidth <= 0) {
            lines.push_back(para);
        } else {
            std::string line;
            for (const std::string& token : Tokens(para)) {
                // The joined line is measured as a whole instead of adding up piece widths. An
                // empty line enters here too, and the inner test decides whether its first piece
                // has to be split.
                if (line.empty() || measure(TrimRight(line + token)) <= maxWidth) {
                    if (line.empty() && measure(TrimRight(token)) > maxWidth) {
                        SplitWord(token, maxWidth, measure, lines, line);
                    } else {
                        line += token;
                    }
                    continue;
                }
                lines.push_back(TrimRight(line));
                line.clear();
                if (measure(TrimRight(token)) > maxWidth) {
                    SplitWord(token, maxWidth, measure, lines, line);
                } else {
                    line = token;
                }
            }
            // Runs for an empty paragraph as well, so blank lines keep their height in the block.
            lines.push_back(TrimRight(line));
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

TextBlockStyle FaceStyle(const std::string& text, const TextBlockStyle& style) {
    if (!style.bold || !HasDenseScript(text)) return style;
    TextBlockStyle used = style;
    used.bold = false;
    // A size of 40 becomes 44.8, rounded to 45.
    used.px = std::max(1, static_cast<int>(std::lround(style.px * kDenseBoldScale)));
    // The wrap width grows by the same factor, so 300 becomes 336 and breaks fall about where they
    // would at the asked size. Zero is left alone, because the minimum of 1 would turn "no
    // wrapping" into a one-pixel limit.
    if (style.wrapWidth > 0) {
        used.wrapWidth =
            std::max(1, static_cast<int>(std::lround(style.wrapWidth * kDenseBoldScale)));
    }
    return used;
}

SurfacePtr RenderTextBlock(Fonts& fonts, const std::string& text, const TextBlockStyle& asked) {
    if (text.empty()) return nullptr;
    const TextBlockStyle style = FaceStyle(text, asked);
    TTF_Font* font = fonts.Get(style.px, style.bold);
    if (!font) return nullptr;
    const MeasureFn measure = [font](const std::string& s) {
        int w = 0, h = 0;
        // A failed measurement counts as zero width, so it never forces a break.
        if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
        return w;
    };
    const std::vector<std::string> lines = BreakLines(text, style.wrapWidth, measure);
    std::vector<SurfacePtr> rendered;
    int width = 1;
    for (const auto& line : lines) {
        // A blank line, or one that fails to render, stays in the list as a null surface, so the
        // index still gives each line's vertical place.
        SurfacePtr s;
        if (!line.empty())
            s.reset(TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255}));
        if (s) width = std::max(width, s->w);
        rendered.push_back(std::move(s));
    }
    const int fontH = TTF_FontHeight(font);
    const int step =
        std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * style.lineSpacing)));
    // Line steps lie between tops, and the last line adds the full font height: height 50, step 72
    // and three lines give 50 + 144 = 194.
    const int height = std::max(1, fontH + step * (static_cast<int>(lines.size()) - 1));
    SurfacePtr block(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!block) return nullptr;
    // Transparent white, so that filtered edges never darken.
    SDL_FillRect(block.get(), nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
    for (std::size_t i = 0; i < rendered.size(); ++i) {
        if (!rendered[i]) continue;
        SDL_Surface* line = rendered[i].get();
        // Copies colour and alpha unchanged; blending would mix the glyph edges with the
        // transparent background.
        SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
        SDL_Rect dst{0, static_cast<int>(i) * step, line->w, line->h};
        // Alignment is relative to the widest line, not the wrap width. In a block 200 wide, a
        // centred line of 120 starts at 40. Values other than 1 and 2 leave the line at the left.
        if (style.hAlign == 1) dst.x = (width - line->w) / 2;
        if (style.hAlign == 2) dst.x = width - line->w;
        SDL_BlitSurface(line, nullptr, block.get(), &dst);
    }
    return block;
}

}  // namespace desktop
