// Pens, brushes and regions, and their selection into contexts.
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/gdi_context.h"

namespace {

// Owns the pens, brushes and regions, stock ones included. The handles are the addresses of the
// objects, which stay put when the vector grows.
std::vector<std::unique_ptr<GdiObject>>& Objects() {
    static std::vector<std::unique_ptr<GdiObject>> objects;
    return objects;
}

GdiObject* MakeStock(GdiObject::Kind kind, COLORREF colour) {
    auto object = std::make_unique<GdiObject>();
    object->kind = kind;
    // This flag is what makes DeleteObject refuse the object.
    object->stock = true;
    object->colour = colour;
    GdiObject* handle = object.get();
    Objects().push_back(std::move(object));
    return handle;
}

GdiObject* Add(std::unique_ptr<GdiObject> object) {
    // Taken before the move, which leaves the unique_ptr empty.
    GdiObject* handle = object.get();
    Objects().push_back(std::move(object));
    return handle;
}

}  // namespace

HPEN DefaultPen() {
    static GdiObject* const pen = MakeStock(GdiObject::Kind::Pen, RGB(0, 0, 0));
    return pen;
}

HBRUSH DefaultBrush() {
    static GdiObject* const brush = MakeStock(GdiObject::Kind::Brush, RGB(255, 255, 255));
    return brush;
}

GdiObject* LiveObject(HGDIOBJ object) {
    if (object == nullptr) return nullptr;
    // Answers for stock objects without a search. Calling both functions here also creates the
    // objects if need be, before the loop below starts; adding to the vector during the loop would
    // invalidate its iterators.
    if (object == DefaultPen() || object == DefaultBrush()) return object;
    auto& objects = Objects();
    // Newest first: the pens of a paint are looked up far more often than stock objects.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        if (it->get() == object) return object;
    return nullptr;
}

HPEN CreatePen(int style, int width, COLORREF colour) {
    auto pen = std::make_unique<GdiObject>();
    pen->kind = GdiObject::Kind::Pen;
    // Any style other than PS_DOT becomes solid, and a negative width becomes 0: style PS_DOT with
    // width -3 gives a dotted pen of width 0.
    pen->style = style == PS_DOT ? PS_DOT : PS_SOLID;
    pen->width = std::max(width, 0);
    pen->colour = colour;
    return Add(std::move(pen));
}

HBRUSH CreateBrushOfColour(COLORREF colour) {
    auto brush = std::make_unique<GdiObject>();
    brush->kind = GdiObject::Kind::Brush;
    brush->colour = colour;
    return Add(std::move(brush));
}

HGDIOBJ GetStockObject(int object) {
    switch (object) {
    case WHITE_BRUSH: return DefaultBrush();
    case BLACK_PEN: return DefaultPen();
    default: return nullptr;
    }
}

HRGN CreateRectRgnIndirect(const RECT* area) {
    if (area == nullptr) return nullptr;
    auto region = std::make_unique<GdiObject>();
    region->kind = GdiObject::Kind::Region;
    region->area = *area;
    return Add(std::move(region));
}

BOOL DeleteObject(HGDIOBJ object) {
    GdiObject* live = LiveObject(object);
    if (live == nullptr || live->stock) return 0;
    // Called while the object still exists, since the erase below frees it.
    ForgetSelectedObject(live);
    auto& objects = Objects();
    // The search cannot miss: LiveObject has just found this object in the same list. Erasing
    // end() would be undefined.
    objects.erase(std::find_if(objects.begin(), objects.end(), [&](const auto& entry) { return entry.get() == live; }));
    return 1;
}
