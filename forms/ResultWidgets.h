#pragma once

#include <QTableWidget>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "preview/VectorCanvas.h"
#include "render/QtVectorCanvas.h"

namespace kivrel {

// A box that paints a drawing on the vector canvas at its own size, or
// nothing while it has none.
class TDrawingBox : public QWidget {
    Q_OBJECT
public:
    using Drawing = std::function<void(VectorCanvas&, double width, double height)>;
    explicit TDrawingBox(QWidget* parent, int minimumHeight = 200);
    void SetDrawing(Drawing drawing);
    bool HasDrawing() const { return static_cast<bool>(drawing_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Drawing drawing_;
    QtVectorCanvas canvas_;
};

// A result window's table: read only, a row selected whole, no row numbers.
QTableWidget* MakeResultTable(QWidget* parent, const char* name);

// Shows `rows` under `headings`: the columns `leftAligned` names read from
// the left, the numbers from the right; every heading whole and no column
// narrower than the default.
void ShowTableRows(QTableWidget& table, const std::vector<std::string>& headings,
                   const std::vector<std::vector<std::string>>& rows,
                   const std::function<bool(int column)>& leftAligned);

}  // namespace kivrel
