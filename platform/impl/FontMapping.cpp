#include "platform/impl/FontMapping.h"

#include <cmath>
#include <map>
#include <tuple>

#include <QFontMetrics>
#include <QFontMetricsF>

#include "platform/impl/Utf8.h"

namespace {

struct FaceTwin {
    const char* face;
    const char* family;
    bool symbol;
};

// Named faces and their metric twins. Without this table fontconfig would send
// the "Cyr" names to whatever it likes best.
constexpr FaceTwin kFaceTwins[] = {
    {"Times New Roman Cyr", "Liberation Serif", false},
    {"Times New Roman", "Liberation Serif", false},
    {"Arial Cyr", "Liberation Sans", false},
    {"Arial", "Liberation Sans", false},
    {"Courier New Cyr", "Liberation Mono", false},
    {"Courier New", "Liberation Mono", false},
    {"Symbol", "Liberation Serif", true},
};

// The symbol face's Latin letters that the dialog draws, as the Greek letters
// that face shows for them.
constexpr std::pair<char, char16_t> kSymbolLetters[] = {
    {'r', u'\u03C1'},  // ρ
    {'l', u'\u03BB'},  // λ
    {'n', u'\u03BD'},  // ν
    {'m', u'\u03BC'},  // μ
    {'s', u'\u03C3'},  // σ
    {'b', u'\u03B2'},  // β
};

constexpr int kDefaultCellHeight = 16;

int EffectiveWeight(int weight)
{
    // The faces have no thin or light variants: anything below normal is normal.
    if (weight < FW_NORMAL) return FW_NORMAL;
    return std::min(weight, 900);
}

int CellHeightOf(const QFont& font)
{
    QFontMetrics fm(font);
    return fm.ascent() + fm.descent();
}

// The em size in pixels whose cell height is the requested one: among the
// sizes that reach it exactly, the one nearest the unhinted ideal; if no size
// reaches it, the largest one below.
int PixelSizeForCellHeight(const QString& family, int weight, bool italic, int cellHeight)
{
    static std::map<std::tuple<QString, int, bool, int>, int> cache;
    auto key = std::make_tuple(family, weight, italic, cellHeight);
    if (auto it = cache.find(key); it != cache.end()) return it->second;

    constexpr int kProbeSize = 2048;
    QFont probe = PinnedFont(family, kProbeSize, weight, italic);
    probe.setHintingPreference(QFont::PreferNoHinting);
    QFontMetricsF design(probe);
    double ratio = (design.ascent() + design.descent()) / kProbeSize;
    double ideal = ratio > 0 ? cellHeight / ratio : cellHeight;

    int top = static_cast<int>(std::ceil(ideal)) + 4;
    int exact = -1;
    int below = -1;
    for (int size = 1; size <= top; ++size) {
        int h = CellHeightOf(PinnedFont(family, size, weight, italic));
        if (h == cellHeight) {
            if (exact < 0 || std::abs(size - ideal) < std::abs(exact - ideal)) exact = size;
        } else if (h < cellHeight) {
            below = size;
        }
    }
    int result = exact > 0 ? exact : (below > 0 ? below : 1);
    cache[key] = result;
    return result;
}

}  // namespace

QFont PinnedFont(const QString& family, int pixelSize, int weight, bool italic)
{
    QFont font(family);
    font.setPixelSize(std::max(1, pixelSize));
    font.setWeight(static_cast<QFont::Weight>(EffectiveWeight(weight)));
    font.setItalic(italic);
    // Integer advances from full hinting, as the original rendering has them,
    // whatever the desktop's font settings say.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    font.setStyleStrategy(static_cast<QFont::StyleStrategy>(
        QFont::PreferNoShaping | QFont::NoFontMerging | QFont::NoSubpixelAntialias));
    return font;
}

QString FamilyForFace(const QString& face, BYTE pitchAndFamily, bool* symbol)
{
    *symbol = false;
    for (const FaceTwin& twin : kFaceTwins) {
        if (face.compare(QLatin1String(twin.face), Qt::CaseInsensitive) == 0) {
            *symbol = twin.symbol;
            return QString::fromLatin1(twin.family);
        }
    }
    switch (pitchAndFamily & 0xF0) {
    case FF_ROMAN: return QStringLiteral("Liberation Serif");
    case FF_MODERN: return QStringLiteral("Liberation Mono");
    default: return QStringLiteral("Liberation Sans");
    }
}

std::shared_ptr<const FontData> MakeFont(const FontRequest& request)
{
    auto data = std::make_shared<FontData>();
    QString family = FamilyForFace(request.face, request.pitchAndFamily, &data->symbol);
    int weight = EffectiveWeight(request.weight);
    int pixelSize = 0;
    if (request.height < 0) {
        pixelSize = -request.height;
    } else {
        int cell = request.height > 0 ? request.height : kDefaultCellHeight;
        pixelSize = PixelSizeForCellHeight(family, weight, request.italic, cell);
    }
    data->font = PinnedFont(family, pixelSize, weight, request.italic);
    data->font.setUnderline(request.underline);
    data->font.setStrikeOut(request.strikeOut);
    QFontMetrics fm(data->font);
    data->ascent = fm.ascent();
    data->descent = fm.descent();
    return data;
}

QString DrawnText(const FontData& font, const char* text, int length)
{
    QString s = DecodeText(text, length);
    if (font.symbol) {
        for (QChar& c : s) {
            for (const auto& [latin, greek] : kSymbolLetters) {
                if (c == QLatin1Char(latin)) c = QChar(greek);
            }
        }
    }
    return s;
}
