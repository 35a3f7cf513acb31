#include "platform/impl/FontMapping.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStringList>

#include "platform/impl/FontChoice.h"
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

// What stands in for a metric twin that cannot draw the texts: the face of
// the same look first, then the others, each Liberation before DejaVu.
std::vector<std::string> FallbacksFor(const std::string& twin)
{
    if (twin == "Liberation Serif")
        return {"DejaVu Serif", "Liberation Sans", "DejaVu Sans"};
    if (twin == "Liberation Mono")
        return {"DejaVu Sans Mono", "Liberation Sans", "DejaVu Sans"};
    return {"DejaVu Sans", "Liberation Serif", "DejaVu Serif"};
}

const std::vector<std::string>& FamiliesWithCyrillicAndGreek()
{
    static const std::vector<std::string> families = [] {
        std::vector<std::string> both;
        const QStringList greek = QFontDatabase::families(QFontDatabase::Greek);
        for (const QString& family : QFontDatabase::families(QFontDatabase::Cyrillic)) {
            if (greek.contains(family))
                both.push_back(family.toStdString());
        }
        return both;
    }();
    return families;
}

void WarnOnce(const QString& face, const QString& twin, const QString& chosen)
{
    // One line for each face that is stood in for; one in all where nothing can.
    static std::set<QString> warned;
    if (!warned.insert(chosen.isEmpty() ? QString() : twin).second)
        return;
    QString program = QCoreApplication::applicationName();
    if (program.isEmpty())
        program = QStringLiteral("waterprops");
    QString text =
        chosen.isEmpty()
            ? QStringLiteral("%1: no installed font has Cyrillic and Greek letters; the texts may show as boxes\n")
                  .arg(program)
            : QStringLiteral("%1: the font \"%2\" (for \"%3\") is not installed or lacks Cyrillic or Greek letters; "
                             "\"%4\" stands in for it\n")
                  .arg(program, twin, face, chosen);
    std::fputs(text.toLocal8Bit().constData(), stderr);
}

// The metric twin where it can draw the texts, else its stand-in.
QString InstalledFamily(const QString& face, const QString& twin)
{
    static std::map<QString, QString> chosen;
    if (auto it = chosen.find(twin); it != chosen.end())
        return it->second;
    QString family = QString::fromStdString(StandInFamily(twin.toStdString(), FamiliesWithCyrillicAndGreek()));
    if (family != twin)
        WarnOnce(face, twin, family);
    if (family.isEmpty())
        family = twin;
    chosen[twin] = family;
    return family;
}

int EffectiveWeight(int weight)
{
    // The faces have no thin or light variants: anything below normal is normal.
    if (weight < FW_NORMAL)
        return FW_NORMAL;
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
    if (auto it = cache.find(key); it != cache.end())
        return it->second;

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
            if (exact < 0 || std::abs(size - ideal) < std::abs(exact - ideal))
                exact = size;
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
    font.setStyleStrategy(
        static_cast<QFont::StyleStrategy>(QFont::PreferNoShaping | QFont::NoFontMerging | QFont::NoSubpixelAntialias));
    return font;
}

std::string StandInFamily(const std::string& twin, const std::vector<std::string>& withLetters)
{
    auto installed = [&](const std::string& family) {
        return std::find(withLetters.begin(), withLetters.end(), family) != withLetters.end();
    };
    if (installed(twin))
        return twin;
    for (const std::string& family : FallbacksFor(twin)) {
        if (installed(family))
            return family;
    }
    return withLetters.empty() ? std::string() : withLetters.front();
}

QString FamilyForFace(const QString& face, BYTE pitchAndFamily, bool* symbol)
{
    *symbol = false;
    QString twin;
    for (const FaceTwin& entry : kFaceTwins) {
        if (face.compare(QLatin1String(entry.face), Qt::CaseInsensitive) == 0) {
            *symbol = entry.symbol;
            twin = QString::fromLatin1(entry.family);
            break;
        }
    }
    if (twin.isEmpty()) {
        switch (pitchAndFamily & 0xF0) {
        case FF_ROMAN: twin = QStringLiteral("Liberation Serif"); break;
        case FF_MODERN: twin = QStringLiteral("Liberation Mono"); break;
        default: twin = QStringLiteral("Liberation Sans"); break;
        }
    }
    return InstalledFamily(face, twin);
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
                if (c == QLatin1Char(latin))
                    c = QChar(greek);
            }
        }
    }
    return s;
}
