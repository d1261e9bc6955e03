#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Quorvane {

/// The family's heaviest cut is of ordinary weight on a screen, so it serves as the regular one.
inline constexpr const char* kRegularFontFile = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf";

/// The picture of one character: coverage in rows from the top, and where it lies from the pen on the baseline.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;

    /// The same shape, grown by `radius` pixels in every direction: the outline to draw behind it.
    GlyphBitmap Grown(float radius) const;
};

/// One opened font file.
class Typeface {
public:
    /// Throws, naming the file, when it is not a readable font. Bold thickens the file's strokes.
    explicit Typeface(const std::string& file, bool bold = false);
    ~Typeface();

    bool Has(char32_t character) const;
    /// How far the pen moves after the character, in font sizes.
    float Advance(char32_t character);
    GlyphBitmap Rasterise(char32_t character, int pixelSize);

private:
    struct Handles;

    std::unique_ptr<Handles> handles_;
    bool bold_;
    std::unordered_map<char32_t, float> advances_;
};

} // namespace Quorvane
