#pragma once

#include <QStyleOptionTab>
#include <QWidget>

#include <vector>

class QTabWidget;

// The tabs of a tab control in as many rows as its width needs, so that no tab hides behind
// arrows and no caption is cut: a page control set to multi-line. The pages, their captions and
// pictures and the current page stay the tab control's own; its own single row is hidden. Placed
// just above the tab control. As in other multi-line tab rows, the row of the current tab is the
// one next to the page.
class t_tab_rows final : public QWidget {
    Q_DISABLE_COPY_MOVE(t_tab_rows)

public:
    explicit t_tab_rows(QTabWidget& tabs, QWidget* parent = nullptr);

    // Lays the tabs out again after their captions or pictures changed (a tab control tells no one).
    void update_tabs();
    int row_count() const;
    int tab_count() const;
    // Where the tab stands at the current width; empty for a hidden tab or one out of range.
    QRect tab_rect(int index) const;
    // The tab's caption, as the tab control has it.
    QString tab_text(int index) const;
    // The room a tab's caption gets inside its tab.
    QRect text_rect(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QStyleOptionTab tab_option(int index, const QRect& rect) const;
    QSize tab_size(int index) const;
    // One rectangle per tab (empty for a hidden one) at the given width, and the rows' count.
    std::vector<QRect> layout_at(int width, int* rows) const;
    void relayout();

    QTabWidget& tabs_;
    std::vector<QRect> rects_;
    int rows_ = 0;
};
