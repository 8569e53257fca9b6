/*
 * Draws a tab widget's tabs itself, wrapping them over several rows, and turns left clicks into
 * the tab widget's current index. layout_at is the one place positions are worked out: relayout
 * keeps its result in rects_ and rows_ for painting and hit tests, while heightForWidth and the
 * size hints call it afresh for other widths. The tab widget stays the source of captions, icons,
 * visibility, enabled state and the current index.
 */
#include "platform/tab_rows.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace {

// Place of a tab among its row: 0 of 3 is Beginning, 1 of 3 is Middle, 2 of 3 is End, and a lone
// tab is OnlyOneTab.
QStyleOptionTab::TabPosition position_in_row(int at, int count) {
    if (count == 1) return QStyleOptionTab::OnlyOneTab;
    if (at == 0) return QStyleOptionTab::Beginning;
    return at == count - 1 ? QStyleOptionTab::End : QStyleOptionTab::Middle;
}

}  // namespace

t_tab_rows::t_tab_rows(QTabWidget& tabs, QWidget* parent) : QWidget(parent), tabs_(tabs) {
    tabs_.tabBar()->hide();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QSizePolicy policy = sizePolicy();
    // A fixed vertical policy with height-for-width makes the parent layout ask heightForWidth for
    // each width, so the strip grows a row when tabs wrap.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(&tabs_, &QTabWidget::currentChanged, this, [this] {
        relayout();  // the current tab's row moves next to the page
        update();
    });
    update_tabs();
}

void t_tab_rows::update_tabs() {
    relayout();
    updateGeometry();
    update();
}

int t_tab_rows::row_count() const {
    return rows_;
}

int t_tab_rows::tab_count() const {
    return tabs_.count();
}

QRect t_tab_rows::tab_rect(int index) const {
    return index >= 0 && index < static_cast<int>(rects_.size()) ? rects_[static_cast<size_t>(index)] : QRect();
}

QString t_tab_rows::tab_text(int index) const {
    return tabs_.tabText(index);
}

QRect t_tab_rows::text_rect(int index) const {
    const QRect r = tab_rect(index);
    if (r.isEmpty()) return r;
    const QStyleOptionTab option = tab_option(index, r);
    return style()->subElementRect(QStyle::SE_TabBarTabText, &option, this);
}

QStyleOptionTab t_tab_rows::tab_option(int index, const QRect& rect) const {
    QStyleOptionTab option;
    option.initFrom(this);
    option.shape = QTabBar::RoundedNorth;
    option.rect = rect;
    option.text = tabs_.tabText(index);
    option.icon = tabs_.tabIcon(index);
    option.iconSize = tabs_.iconSize();
    return option;
}

QSize t_tab_rows::tab_size(int index) const {
    const QStyleOptionTab option = tab_option(index, QRect());
    const QFontMetrics metrics = fontMetrics();
    const int hframe = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
    const int vframe = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
    int width = metrics.size(Qt::TextShowMnemonic, option.text).width() + hframe;
    int height = metrics.height();
    if (!option.icon.isNull()) {
        width += option.iconSize.width() + 4;  // the style's gap between picture and caption
        height = std::max(height, option.iconSize.height());
    }
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &option, QSize(width, height + vframe), this);
}

// At width 300 with three visible tabs 120 wide, tabs 0 and 1 fill row one at x 0 and 120, and tab
// 2, which would end at 360, opens row two at x 0. With tab 0 current, the rotation puts row one
// last, so tab 2 gets y 0 and tabs 0 and 1 get y equal to the row height.
std::vector<QRect> t_tab_rows::layout_at(int width, int* rows) const {
    const int count = tabs_.count();
    std::vector<QRect> rects(static_cast<size_t>(count));
    // Tabs fill a row from the left and go on in the next row where the next one has no room;
    // a tab wider than the whole width stands alone in its row.
    std::vector<std::vector<int>> lines(1);
    int x = 0;
    int height = 0;
    for (int i = 0; i < count; ++i) {
        if (!tabs_.isTabVisible(i)) continue;
        const QSize size = tab_size(i);
        height = std::max(height, size.height());
        // The x > 0 test puts a tab wider than the width on a row of its own instead of leaving an
        // empty row before it.
        if (x > 0 && x + size.width() > width) {
            lines.emplace_back();
            x = 0;
        }
        lines.back().push_back(i);
        rects[static_cast<size_t>(i)] = QRect(x, 0, size.width(), 0);
        x += size.width();
    }
    // Only the first row can be empty here, when no tab is visible; the result is then zero rows.
    if (lines.back().empty()) lines.pop_back();
    // The current tab's row goes last, next to the page.
    const int current = tabs_.currentIndex();
    const auto holds_current = [current](const std::vector<int>& line) {
        return std::find(line.begin(), line.end(), current) != line.end();
    };
    // With no current tab, or a hidden one, no row matches and the order stays.
    if (auto it = std::find_if(lines.begin(), lines.end(), holds_current); it != lines.end())
        std::rotate(it, it + 1, lines.end());
    for (size_t row = 0; row < lines.size(); ++row)
        for (int i : lines[row]) {
            QRect& r = rects[static_cast<size_t>(i)];
            // Every row takes the tallest visible tab's height, so row r starts at r times that
            // height.
            r = QRect(r.x(), static_cast<int>(row) * height, r.width(), height);
        }
    if (rows != nullptr) *rows = static_cast<int>(lines.size());
    return rects;
}

void t_tab_rows::relayout() {
    const int before = rows_;
    rects_ = layout_at(width(), &rows_);
    // Only a change in the row count changes heightForWidth, so only then is the layout asked to
    // resize.
    if (rows_ != before) updateGeometry();
}

int t_tab_rows::heightForWidth(int width) const {
    int rows = 0;
    const std::vector<QRect> rects = layout_at(width, &rows);
    int height = 0;
    for (const QRect& r : rects)
        height = std::max(height, r.bottom() + 1);
    return height;
}

QSize t_tab_rows::sizeHint() const {
    int width = 0;
    for (int i = 0; i < tabs_.count(); ++i)
        if (tabs_.isTabVisible(i)) width += tab_size(i).width();
    // The preferred width puts every tab on one row; before the widget has a width, the height is
    // taken at that width, which gives one row.
    return {width, heightForWidth(this->width() > 0 ? this->width() : width)};
}

QSize t_tab_rows::minimumSizeHint() const {
    int width = 0;
    for (int i = 0; i < tabs_.count(); ++i)
        if (tabs_.isTabVisible(i)) width = std::max(width, tab_size(i).width());
    // The widest tab is the narrowest width that still fits each tab; the height is the rows
    // needed there.
    return {width, heightForWidth(width)};
}

void t_tab_rows::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

void t_tab_rows::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int current = tabs_.currentIndex();
    const auto draw = [&](int i) {
        const QRect r = tab_rect(i);
        if (r.isEmpty()) return;
        QStyleOptionTab option = tab_option(i, r);
        // Its place in its row, for the style's rounded ends.
        int at = 0;
        int in_row = 0;
        for (int j = 0; j < tabs_.count(); ++j) {
            const QRect other = tab_rect(j);
            // Tabs of a row share a y and x grows along it, so counting same-y tabs to the left
            // gives the position.
            if (other.isEmpty() || other.y() != r.y()) continue;
            ++in_row;
            if (other.x() < r.x()) ++at;
        }
        option.position = position_in_row(at, in_row);
        if (i == current) option.state |= QStyle::State_Selected;
        if (!tabs_.isTabEnabled(i)) option.state &= ~QStyle::State_Enabled;
        style()->drawControl(QStyle::CE_TabBarTab, &option, &painter, this);
    };
    // The current tab last: it overlaps its neighbours and joins the page.
    for (int i = 0; i < tabs_.count(); ++i)
        if (i != current) draw(i);
    // With no tabs, current is -1, tab_rect returns an empty rectangle and nothing is drawn.
    draw(current);
}

void t_tab_rows::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    for (int i = 0; i < tabs_.count(); ++i)
        if (tab_rect(i).contains(at) && tabs_.isTabEnabled(i)) {
            tabs_.setCurrentIndex(i);
            event->accept();
            return;
        }
    QWidget::mousePressEvent(event);
}
