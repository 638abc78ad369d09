#pragma once

// The report template: six Letter pages, each a table of named objects with
// their place, font and content. The composer lays the objects out, fills and
// paints them; nothing here knows where the values come from.

#include <span>

enum class ReportObjectKind { Text, Picture, Line, Frame };

// What a picture object shows.
enum class ReportPictureContent { None, CompanyLogo, ProductLogo, Co2Illustration, Chart };

// Text styles, combined with |.
enum ReportTextStyle : unsigned {
    Plain = 0,
    Bold = 1,
    Underline = 2,
    Blue = 4,
    Red = 8,
    AlignRight = 16,
    AlignCenter = 32,
};

inline constexpr double DefaultFontPointSize = 8;

struct ReportTemplateObject {
    const char* name;
    ReportObjectKind kind = ReportObjectKind::Text;
    // Millimetres from the top-left corner of the printable area.
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double fontPointSize = DefaultFontPointSize;
    unsigned style = Plain;
    // Fixed text, which may hold [ArrayDS."Name"], [Date], [Page#] and
    // [TotalPages#]; null for a memo whose text the value source gives by name.
    const char* text = nullptr;
    ReportPictureContent picture = ReportPictureContent::None;
    bool hiddenInTemplate = false;

    // The same object, hidden in the template (an input this product does not offer).
    constexpr ReportTemplateObject Hidden() const {
        ReportTemplateObject hidden = *this;
        hidden.hiddenInTemplate = true;
        return hidden;
    }
};

inline constexpr int ReportTemplatePageCount = 6;
inline constexpr int SummaryPage = 1;    // "Energy Savings Estimation Page"
inline constexpr int SystemDataPage = 2; // one per system
inline constexpr int FirstChartPage = 3; // pages 3 to 6: two charts each

// Letter, portrait, with 10 mm margins all round.
inline constexpr double ReportPageWidthMm = 215.9;
inline constexpr double ReportPageHeightMm = 279.4;
inline constexpr double ReportMarginMm = 10;

// The objects of template page 1 to 6 (empty for any other number).
std::span<const ReportTemplateObject> ReportPageObjects(int page);
