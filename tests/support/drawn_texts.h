#pragma once

// What a widget draws, as its painters hand it over: each run of text with the place its glyphs
// take, and the boxes of the shapes and pictures drawn beside them. A test reads what the user
// sees without comparing pixels: a value cut at a cell's edge is a run that reaches past the cell,
// where the painter's clip hides its end.

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QWidget>

#include <vector>

struct t_drawn_text {
    QString text;
    QRectF rect;  // the run's advance from its start, ascent to descent, in the widget's pixels
};

struct t_drawing {
    std::vector<t_drawn_text> texts;
    // Shapes drawn with a pen or as a polygon (a check box's frame, an arrow) and pictures; plain
    // fills (backgrounds) are left out.
    std::vector<QRectF> marks;
};

namespace drawn_texts_detail {

class recording_engine final : public QPaintEngine {
public:
    explicit recording_engine(t_drawing& drawing) : QPaintEngine(AllFeatures), drawing_(drawing) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & DirtyTransform) transform_ = state.transform();
        if (state.state() & DirtyPen) pen_ = state.pen().style() != Qt::NoPen;
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        const QRectF run(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        drawing_.texts.push_back({item.text(), transform_.mapRect(run)});
    }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { mark(r); }
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
        mark(r);
    }
    void drawTiledPixmap(const QRectF& r, const QPixmap&, const QPointF&) override { mark(r); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
        mark(QPolygonF(QList<QPointF>(points, points + count)).boundingRect());
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode) override {
        mark(QPolygon(QList<QPoint>(points, points + count)).boundingRect());
    }
    void drawRects(const QRectF* rects, int count) override {
        if (!pen_) return;
        for (int i = 0; i < count; ++i)
            mark(rects[i]);
    }
    void drawRects(const QRect* rects, int count) override {
        if (!pen_) return;
        for (int i = 0; i < count; ++i)
            mark(rects[i]);
    }
    // Lines are the grid's own and the header's borders; paths and ellipses are drawn by no grid.
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawPath(const QPainterPath&) override {}
    void drawEllipse(const QRectF&) override {}
    void drawPoints(const QPointF*, int) override {}

private:
    void mark(const QRectF& r) { drawing_.marks.push_back(transform_.mapRect(r)); }

    t_drawing& drawing_;
    QTransform transform_;
    bool pen_ = true;
};

// A device the size of the widget, with the screen's resolution, that keeps what is drawn on it.
class recording_device final : public QPaintDevice {
public:
    recording_device(QSize size, t_drawing& drawing) : like_(size, QImage::Format_RGB32), engine_(drawing) {}
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return like_.width();
            case PdmHeight:
                return like_.height();
            case PdmWidthMM:
                return like_.widthMM();
            case PdmHeightMM:
                return like_.heightMM();
            case PdmNumColors:
                return like_.colorCount();
            case PdmDepth:
                return like_.depth();
            case PdmDpiX:
                return like_.logicalDpiX();
            case PdmDpiY:
                return like_.logicalDpiY();
            case PdmPhysicalDpiX:
                return like_.physicalDpiX();
            case PdmPhysicalDpiY:
                return like_.physicalDpiY();
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QImage like_;
    mutable recording_engine engine_;
};

}  // namespace drawn_texts_detail

// What the given drawing draws on a device of the given size with the screen's resolution.
template <class Draw>
t_drawing drawing_by(QSize size, Draw draw) {
    t_drawing drawing;
    drawn_texts_detail::recording_device device(size, drawing);
    QPainter painter(&device);
    draw(painter);
    return drawing;
}

// The widget drawn as on the screen, children included, into a recording: positions are the
// widget's own.
inline t_drawing drawing_of(QWidget& widget) {
    t_drawing drawing;
    drawn_texts_detail::recording_device device(widget.size(), drawing);
    widget.render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    return drawing;
}
