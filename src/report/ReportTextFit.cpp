#include "report/ReportTextFit.h"

#include "charts/ResultChartStyle.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <algorithm>
#include <map>
#include <unordered_map>

namespace {

constexpr double MmPerInch = 25.4;
// Texts are measured at a resolution high enough for hinting and rounding
// to play no part, so that the sizes hold for every output.
constexpr double MeasureDpi = 1200;
constexpr double SmallestPointSize = 6;
constexpr double ShrinkFactor = 0.75; // a text keeps at least this share of its size
constexpr double PointSizeStep = 0.5;

// Font metrics in millimetres for one size and weight.
class Metrics {
public:
    Metrics(double pointSize, bool bold) : m_metrics(Font(pointSize, bold), &Device()) {}

    double width(const QString& text) const { return Mm(m_metrics.horizontalAdvance(text)); }
    double lineSpacing() const { return Mm(m_metrics.lineSpacing()); }
    double height() const { return Mm(m_metrics.height()); }
    // The lines' height: every line but the last takes its spacing.
    double heightOf(qsizetype lines) const {
        return lines <= 0 ? 0 : (lines - 1) * lineSpacing() + height();
    }
    QString elided(const QString& text, double widthMm) const {
        return m_metrics.elidedText(text, Qt::ElideRight, widthMm / MmPerInch * MeasureDpi);
    }

private:
    static QFont Font(double pointSize, bool bold) {
        QFont font = PrintFont(pointSize, bold);
        font.setHintingPreference(QFont::PreferNoHinting);
        return font;
    }
    static const QImage& Device() {
        static const QImage device = [] {
            QImage image(1, 1, QImage::Format_RGB32);
            const int dotsPerMeter = qRound(MeasureDpi / MmPerInch * 1000);
            image.setDotsPerMeterX(dotsPerMeter);
            image.setDotsPerMeterY(dotsPerMeter);
            return image;
        }();
        return device;
    }
    static double Mm(double pixels) { return pixels / MeasureDpi * MmPerInch; }

    QFontMetricsF m_metrics;
};

const Metrics& MetricsFor(double pointSize, bool bold) {
    static std::map<std::pair<double, bool>, Metrics> cache; // references stay valid
    const auto key = std::pair(pointSize, bold);
    auto found = cache.find(key);
    if (found == cache.end())
        found = cache.emplace(key, Metrics(pointSize, bold)).first;
    return found->second;
}

// The text broken into lines no wider than `width` where blanks allow.
// `overlong` tells whether a word alone is wider.
QStringList Wrap(const QString& text, const Metrics& metrics, double width, bool& overlong) {
    overlong = false;
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        const QStringList words = paragraph.split(u' ', Qt::SkipEmptyParts);
        QString line;
        for (const QString& word : words) {
            const QString longer = line.isEmpty() ? word : line + u' ' + word;
            if (line.isEmpty() || metrics.width(longer) <= width) {
                line = longer;
                continue;
            }
            lines.append(line);
            line = word;
        }
        lines.append(line);
    }
    for (const QString& line : lines)
        overlong = overlong || metrics.width(line) > width;
    return lines;
}

FittedReportText Fitted(QStringList lines, double pointSize, const Metrics& metrics, bool cut) {
    FittedReportText fitted;
    double widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.width(line));
    fitted.sizeMm = QSizeF(widest, metrics.heightOf(lines.size()));
    fitted.lines = std::move(lines);
    fitted.pointSize = pointSize;
    fitted.lineSpacingMm = metrics.lineSpacing();
    fitted.cut = cut;
    return fitted;
}

FittedReportText Fit(const QString& text, double pointSize, bool bold, const QSizeF& box) {
    const double minimum = MinimumReportPointSize(pointSize);
    for (double size = pointSize; size >= minimum - 1e-9; size -= PointSizeStep) {
        const Metrics& metrics = MetricsFor(size, bold);
        bool overlong = false;
        QStringList lines = Wrap(text, metrics, box.width(), overlong);
        if (!overlong && metrics.heightOf(lines.size()) <= box.height())
            return Fitted(std::move(lines), size, metrics, false);
    }
    // At the minimum: the lines the box holds (one at least), each cut to the
    // width, the last one standing for the rest of the text.
    const Metrics& metrics = MetricsFor(minimum, bold);
    bool overlong = false;
    const QStringList all = Wrap(text, metrics, box.width(), overlong);
    qsizetype kept = 1;
    while (kept < all.size() && metrics.heightOf(kept + 1) <= box.height())
        ++kept;
    QStringList lines = all.mid(0, kept);
    if (kept < all.size())
        lines.last() = all.mid(kept - 1).join(u' ');
    for (QString& line : lines)
        line = metrics.elided(line, box.width());
    return Fitted(std::move(lines), minimum, metrics, true);
}

} // namespace

double MinimumReportPointSize(double pointSize) {
    return std::min(pointSize, std::max(SmallestPointSize, pointSize * ShrinkFactor));
}

FittedReportText FitReportText(const QString& text, double pointSize, bool bold,
                               const QSizeF& boxMm) {
    // The same labels and values come back on every page of a long report.
    struct Key {
        QString text;
        double pointSize;
        bool bold;
        QSizeF box;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return qHashMulti(0, key.text, key.pointSize, key.bold, key.box.width(),
                              key.box.height());
        }
    };
    static std::unordered_map<Key, FittedReportText, KeyHash> cache;
    constexpr std::size_t CacheLimit = 4096;
    Key key{text, pointSize, bold, boxMm};
    if (const auto found = cache.find(key); found != cache.end())
        return found->second;
    if (cache.size() >= CacheLimit)
        cache.clear();
    FittedReportText fitted = Fit(text, pointSize, bold, boxMm);
    cache.emplace(std::move(key), fitted);
    return fitted;
}

double ReportTextWidthMm(const QString& text, double pointSize, bool bold) {
    return MetricsFor(pointSize, bold).width(text);
}
