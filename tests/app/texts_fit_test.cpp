// Every window in every language: each caption a user reads on a button, label, check box, radio
// button, tab, group box, menu item or column header is measured on the control's own font against
// the room the control gives it at the window's design size. A caption wider than its room is cut
// on the screen. Pictures of the windows in a few languages of long words and other scripts go to
// the build tree for a person to look at.

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>

#include <functional>
#include <memory>
#include <set>

#include "app/list_files.h"
#include "model/project_records.h"
#include "platform/grid.h"
#include "platform/tab_rows.h"
#include "results/adhesive_labels_parts_settings_window.h"
#include "results/adhesive_labels_stock_settings_window.h"
#include "results/dxf_export_options_1d_window.h"
#include "results/print_statistics_options_1d_window.h"
#include "results/tabular_view_window.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/png_output.h"
#include "texts/languages.h"
#include "windows/choose_lang_window.h"
#include "windows/find_optimal_size_of_stock_window.h"
#include "windows/import_data_window.h"
#include "windows/interface_settings_window.h"
#include "windows/inventory_history_window.h"
#include "windows/materials_types_1d_window.h"
#include "windows/picture_editor_dlg.h"
#include "windows/project_windows.h"
#include "windows/technical_settings_1d_angles_window.h"
#include "windows/technical_settings_general_window.h"
#include "windows/updates_window.h"

namespace {

// The languages whose pictures are kept: long words (German, Finnish), another alphabet (Greek),
// right to left (Arabic) and ideographs (Chinese).
bool keeps_pictures(const char* language) {
    static const std::set<std::string> kept = {"English", "German", "Finnish", "Greek", "Arabic",
                                               "Chinese (Simplified)"};
    return kept.count(language) != 0;
}

QString picture_name(const QString& window, const char* language) {
    QString name = window + QLatin1Char('_') + QString::fromUtf8(language);
    name.replace(QLatin1Char(' '), QLatin1Char('_')).remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    return name;
}

void settle() {
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

// The width and height a caption takes on a font: the widest line, the lines' height; a "&" that
// marks a shortcut takes no room.
QSize caption_size(const QFont& font, const QString& text) {
    return QFontMetrics(font).size(Qt::TextShowMnemonic, text);
}

QString control_name(const QWidget* w) {
    QString name = w->objectName();
    for (const QWidget* p = w->parentWidget(); name.isEmpty() && p != nullptr; p = p->parentWidget())
        if (!p->objectName().isEmpty()) name = QStringLiteral("(in ") + p->objectName() + QLatin1Char(')');
    return QString::fromUtf8(w->metaObject()->className()) + QLatin1Char(' ') + name;
}

// Collects the cut captions of a shown window; each finding once.
class t_fit_check {
public:
    explicit t_fit_check(const char* language) : language_(language) {}

    // `picture`: a name to keep a picture of each tab page under; empty for none.
    void check_window(QWidget& window, const QString& picture = QString()) {
        check_visible(window);
        check_tab_pages(window, window, picture);
        if (auto* bar = window.findChild<QMenuBar*>(); bar != nullptr && bar->isVisible()) check_menu_bar(*bar);
        for (QMenu* menu : window.findChildren<QMenu*>()) check_menu(*menu);
    }

    const std::set<std::string>& faults() const { return faults_; }

private:
    void fault(const QWidget* w, const QString& caption, int need, int room) {
        faults_.insert(std::string(language_) + ": " + control_name(w).toStdString() + " \"" +
                       caption.toStdString() + "\" needs " + std::to_string(need) + " px, has " +
                       std::to_string(room));
    }

    // The pages of a tab control are laid out when they show: each in turn, and the tab controls
    // on a page (the statistics inside the results) page by page too.
    void check_tab_pages(QWidget& window, QWidget& scope, const QString& picture) {
        for (QTabWidget* tabs : scope.findChildren<QTabWidget*>()) {
            if (!tabs->isVisible() || inside_another_tab_control(*tabs, scope)) continue;
            const int was = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->isTabVisible(i)) continue;
                tabs->setCurrentIndex(i);
                settle();
                check_visible(window);
                const QString page = picture.isEmpty() ? picture : picture + QStringLiteral("_page") + QString::number(i);
                if (!page.isEmpty()) save_png(window, page);
                check_tab_pages(window, *tabs->widget(i), page);
            }
            tabs->setCurrentIndex(was);
            settle();
        }
    }

    static bool inside_another_tab_control(const QWidget& tabs, const QWidget& scope) {
        for (const QWidget* p = tabs.parentWidget(); p != nullptr && p != &scope; p = p->parentWidget())
            if (qobject_cast<const QTabWidget*>(p) != nullptr) return true;
        return false;
    }

    void check_visible(QWidget& window) {
        for (QWidget* w : window.findChildren<QWidget*>()) {
            if (!w->isVisible() || w->window() != &window) continue;
            if (auto* b = qobject_cast<QPushButton*>(w)) check_push_button(*b);
            else if (auto* c = qobject_cast<QCheckBox*>(w)) check_indicator(*c, QStyle::SE_CheckBoxContents);
            else if (auto* r = qobject_cast<QRadioButton*>(w)) check_indicator(*r, QStyle::SE_RadioButtonContents);
            else if (auto* l = qobject_cast<QLabel*>(w)) check_label(*l);
            else if (auto* g = qobject_cast<QGroupBox*>(w)) check_group_box(*g);
            else if (auto* t = qobject_cast<QTabBar*>(w)) check_tab_bar(*t);
            else if (auto* grid = qobject_cast<t_grid*>(w)) {
                check_grid(*grid);
                check_row_captions(*grid);
            }
            else if (auto* rows = dynamic_cast<t_tab_rows*>(w)) check_tab_rows(*rows);
        }
    }

    void check_push_button(QPushButton& b) {
        if (b.text().isEmpty()) return;
        QStyleOptionButton option;
        option.initFrom(&b);
        option.text = b.text();
        option.icon = b.icon();
        option.iconSize = b.iconSize();
        if (b.isDefault() || b.autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
        int room = b.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &b).width();
        if (!b.icon().isNull()) room -= b.iconSize().width() + 4;
        const int need = caption_size(b.font(), b.text()).width();
        if (need > room) fault(&b, b.text(), need, room);
    }

    void check_indicator(QAbstractButton& b, QStyle::SubElement contents) {
        if (b.text().isEmpty()) return;
        QStyleOptionButton option;
        option.initFrom(&b);
        option.text = b.text();
        const QRect text_rect = b.style()->subElementRect(contents, &option, &b);
        const int room = std::min(text_rect.right() + 1, b.width()) - text_rect.left();
        const int need = caption_size(b.font(), b.text()).width();
        if (need > room) fault(&b, b.text(), need, room);
    }

    void check_label(QLabel& l) {
        QString text = l.text();
        if (text.isEmpty() || !l.pixmap().isNull()) return;
        if (l.textFormat() == Qt::RichText || (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
            QTextDocument doc;
            doc.setHtml(text);
            text = doc.toPlainText();
        }
        const QRect room = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
        const QFontMetrics metrics(l.font());
        if (l.wordWrap()) {
            const QRect used = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                                    Qt::TextWordWrap | Qt::TextShowMnemonic, text);
            if (used.width() > room.width() || used.height() > room.height())
                fault(&l, text, used.height(), room.height());
            return;
        }
        const QSize need = caption_size(l.font(), text);
        if (need.width() > room.width()) fault(&l, text, need.width(), room.width());
    }

    void check_group_box(QGroupBox& g) {
        if (g.title().isEmpty()) return;
        QStyleOptionGroupBox option;
        option.initFrom(&g);
        option.text = g.title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        if (g.isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect label = g.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &g);
        const int need = caption_size(g.font(), g.title()).width();
        // The style sizes the title's rectangle from the title's ink, which may be a pixel short of
        // its advance (a wide "？" ends in blank); the title is drawn unclipped, so only the box's
        // own edge cuts it.
        const int room = g.width() - label.left();
        if (need > room) fault(&g, g.title(), need, room);
    }

    // A row of tabs wider than its bar scrolls with arrows, and a chosen tab is scrolled into view
    // whole: a tab's room is its own rectangle, and the bar's width for a tab wider than the bar.
    void check_tab_bar(QTabBar& t) {
        const int hspace = t.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &t);
        for (int i = 0; i < t.count(); ++i) {
            if (!t.isTabVisible(i) || t.tabText(i).isEmpty()) continue;
            const QRect r = t.tabRect(i);
            int need = caption_size(t.font(), t.tabText(i)).width() + hspace / 2;
            if (!t.tabIcon(i).isNull()) need += t.iconSize().width();
            const int room = std::min(r.width(), t.width());
            if (need > room) fault(&t, t.tabText(i), need, room);
        }
    }

    // Tabs in rows: each caption within its tab, each tab within the rows' width.
    void check_tab_rows(t_tab_rows& rows) {
        for (int i = 0; i < rows.tab_count(); ++i) {
            const QRect tab = rows.tab_rect(i);
            if (tab.isEmpty() || rows.tab_text(i).isEmpty()) continue;
            const int need = caption_size(rows.font(), rows.tab_text(i)).width();
            const int room = std::min(rows.text_rect(i).width(), rows.width() - tab.left());
            if (need > room || tab.right() >= rows.width()) fault(&rows, rows.tab_text(i), need, room);
        }
    }

    void check_grid(t_grid& grid) {
        if (grid.fixed_rows() < 1) return;
        for (int col = 0; col < grid.column_count(); ++col) {
            if (!grid.column_visible(col) || grid.column_width(col) <= 0) continue;
            const QString caption = grid.cell_text(col, 0);
            if (caption.isEmpty()) continue;
            const int room = grid.column_width(col) - t_grid::cell_margin_left - t_grid::cell_margin_right;
            // A grid that wraps its headers needs room for the longest word and the lines' height.
            const bool wraps = grid.options().word_wrap;
            int widest = 0;
            for (const QString& piece : caption.split(wraps ? QRegularExpression(QStringLiteral("\\s+"))
                                                            : QRegularExpression(QStringLiteral("\n"))))
                widest = std::max(widest, grid.text_width(piece));
            if (widest > room) fault(&grid, caption, widest, room);
            // A column wider than the grid's view is never seen whole, at whatever scroll position.
            const int view_width = grid.view()->viewport()->width();
            if (grid.column_width(col) > view_width) fault(&grid, caption, grid.column_width(col), view_width);
            if (wraps) {
                const QRect used = QFontMetrics(grid.view()->font())
                                       .boundingRect(QRect(0, 0, room, 1 << 20), Qt::TextWordWrap, caption);
                if (used.height() > grid.row_height(0)) fault(&grid, caption, used.height(), grid.row_height(0));
            }
        }
    }

    // The captions of a grid's rows in its fixed columns (the names of the figures beside their
    // values), where a cell holds no check box.
    void check_row_captions(t_grid& grid) {
        for (int col = 0; col < std::min(grid.fixed_columns(), grid.column_count()); ++col) {
            if (!grid.column_visible(col) || grid.column_width(col) <= 0) continue;
            const int room = grid.column_width(col) - t_grid::cell_margin_left - t_grid::cell_margin_right;
            for (int row = grid.fixed_rows(); row < grid.row_count(); ++row) {
                if (grid.cell_has_check_box(col, row)) continue;
                const QString caption = grid.cell_text(col, row);
                if (caption.isEmpty()) continue;
                const QString where = caption + QStringLiteral(" (row %1)").arg(row);
                const int need = grid.text_width(caption);
                if (need > room) fault(&grid, where, need, room);
                // A line's height, on the fonts its script falls back to.
                const int line = QFontMetrics(grid.grid_font()).boundingRect(caption).height();
                if (line > grid.row_height(row)) fault(&grid, where, line, grid.row_height(row));
            }
        }
    }

    // A title the bar has no room for goes behind the bar's extension button, out of sight.
    void check_menu_bar(QMenuBar& bar) {
        for (QAction* a : bar.actions()) {
            if (!a->isVisible() || a->text().isEmpty()) continue;
            const QRect r = bar.actionGeometry(a);
            if (r.isEmpty() || r.right() >= bar.width())
                fault(&bar, a->text(), caption_size(bar.font(), a->text()).width(), 0);
        }
    }

    // A menu is as wide as its widest item; it must still fit on the screen.
    void check_menu(QMenu& menu) {
        menu.ensurePolished();
        const int screen = menu.screen() ? menu.screen()->availableGeometry().width() : 800;
        for (QAction* a : menu.actions()) {
            if (!a->isVisible() || a->isSeparator() || a->text().isEmpty()) continue;
            const QString caption = a->text().section(QLatin1Char('\t'), 0, 0);
            const int need = caption_size(menu.font(), caption).width();
            const int room = menu.actionGeometry(a).width();
            if (need > room || menu.sizeHint().width() > screen) fault(&menu, caption, need, room);
        }
    }

    const char* language_;
    std::set<std::string> faults_;
};

// Runs the check for every language on a window made afresh in that language; keeps pictures.
void check_every_language(const QString& name, const std::function<std::unique_ptr<QWidget>()>& make) {
    std::set<std::string> faults;
    for (const t_language& language : language_table) {
        set_language(language.english_name);
        std::unique_ptr<QWidget> window = make();
        window->show();
        settle();
        t_fit_check check(language.english_name);
        check.check_window(*window);
        faults.insert(check.faults().begin(), check.faults().end());
        if (keeps_pictures(language.english_name)) save_png(*window, picture_name(name, language.english_name));
        window.reset();
    }
    set_language("English");
    std::string list;
    for (const std::string& f : faults)
        list += "  " + f + "\n";
    EXPECT_TRUE(faults.empty()) << name.toStdString() << ": " << faults.size() << " captions cut\n" << list;
}

// The check itself finds a cut caption of each kind, and passes the same controls given room.
TEST(texts_fit_check, finds_a_cut_caption_of_each_kind) {
    const QString caption = QStringLiteral("Ein sehr langer Beschriftungstext");
    for (const int width : {40, 600}) {
        QWidget window;
        window.resize(700, 500);
        auto* button = new QPushButton(caption, &window);
        auto* check_box = new QCheckBox(caption, &window);
        auto* radio = new QRadioButton(caption, &window);
        auto* label = new QLabel(caption, &window);
        auto* box = new QGroupBox(caption, &window);
        auto* grid = new t_grid(&window);
        grid->set_column_count(1);
        grid->set_row_count(2);
        grid->set_cell_text(0, 0, caption);
        grid->set_fixed_columns(1);
        grid->set_cell_text(0, 1, caption);  // a row's caption beside its value
        grid->set_column_width(0, width);
        int y = 0;
        for (QWidget* w : std::initializer_list<QWidget*>{button, check_box, radio, label, box}) {
            w->setGeometry(0, y, width, 30);
            y += 35;
        }
        grid->setGeometry(0, y, 680, 80);
        y += 85;
        // A tab behind a row's arrows is brought into view whole, unless it is wider than its bar.
        auto* tabs = new QTabWidget(&window);
        tabs->addTab(new QWidget, QStringLiteral("A"));
        tabs->addTab(new QWidget, caption);
        tabs->setGeometry(0, y, width, 60);
        y += 65;
        // A column that holds its caption, in a view narrower than the column.
        auto* narrow_view = new t_grid(&window);
        narrow_view->set_column_count(1);
        narrow_view->set_row_count(2);
        narrow_view->set_cell_text(0, 0, caption);
        narrow_view->set_column_width(0, 300);
        narrow_view->setGeometry(0, y, width == 40 ? 200 : 680, 80);
        window.show();
        settle();
        t_fit_check check("test");
        check.check_window(window);
        std::string list;
        for (const std::string& f : check.faults())
            list += f + "\n";
        EXPECT_EQ(check.faults().size(), width == 40 ? 9u : 0u) << width << "\n" << list;
    }
}

class texts_fit : public main_window_fixture {
protected:
    // Every language in one of the two layouts: the paged one, or the data and the results side
    // by side.
    void check_main_window(bool paged) {
        settings.interface_layout.two_panels = paged;
        const QString name = paged ? QStringLiteral("main_window") : QStringLiteral("main_window_side_by_side");
        std::set<std::string> faults;
        for (const t_language& language : language_table) {
            set_language(language.english_name);
            Tf_main_window& w = show();
            t_fit_check check(language.english_name);
            const bool pictures = keeps_pictures(language.english_name);
            check.check_window(w, pictures ? picture_name(name, language.english_name) : QString());
            faults.insert(check.faults().begin(), check.faults().end());
            if (pictures) save_png(w, picture_name(name, language.english_name));
        }
        std::string list;
        for (const std::string& f : faults)
            list += "  " + f + "\n";
        EXPECT_TRUE(faults.empty()) << faults.size() << " captions cut\n" << list;
    }
};

TEST_F(texts_fit, main_window) {
    check_main_window(true);
}

TEST_F(texts_fit, main_window_side_by_side) {
    check_main_window(false);
}

TEST_F(texts_fit, settings_and_small_windows) {
    check_every_language(QStringLiteral("choose_lang_window"),
                         [] { return std::make_unique<Tf_choose_lang_window>(native_language_names()); });
    check_every_language(QStringLiteral("about_window"),
                         [this] { return std::make_unique<Tf_about_window>(engine, settings); });
    check_every_language(QStringLiteral("updates_window"), [] { return std::make_unique<Tf_updates_window>(); });
    check_every_language(QStringLiteral("interface_settings_window"),
                         [] { return std::make_unique<Tf_interface_settings_window>(); });
    check_every_language(QStringLiteral("technical_settings_general_window"),
                         [] { return std::make_unique<Tf_technical_settings_general_window>(); });
    check_every_language(QStringLiteral("technical_settings_1d_angles_window"),
                         [] { return std::make_unique<Tf_technical_settings_1D_angles_window>(); });
    check_every_language(QStringLiteral("optimization_progress_window"),
                         [this] { return std::make_unique<Tf_optimization_progress_window>(engine); });
    t_prg_extra_info info;
    check_every_language(QStringLiteral("project_about_window"),
                         [&info] { return std::make_unique<Tf_project_about_window>(info); });
    check_every_language(QStringLiteral("project_import_export_options_window"),
                         [&info] { return std::make_unique<Tf_project_import_export_options_window>(info); });
}

TEST_F(texts_fit, list_windows) {
    const t_cad_font& font = settings.interface_layout.font_grid;
    // The import window as a table file leaves it: its columns named by the fields they hold.
    const auto import_window = [](t_list_kind kind, std::vector<int32_t> order) {
        return [kind, order] {
            auto w = std::make_unique<Tf_import_data_window>();
            w->pgData.set_column_count(static_cast<int>(order.size()));
            w->pgData.set_row_count(3);
            for (int col = 1; col < w->pgData.column_count(); ++col)
                w->pgData.set_cell_text(col, 1, QStringLiteral("1200"));
            set_import_headers(w->pgData, kind, order);
            return w;
        };
    };
    check_every_language(QStringLiteral("import_data_window"),
                         import_window(t_list_kind::parts, {0, 1, 2, 3, 4, 5, 6, 7, 8}));
    check_every_language(QStringLiteral("import_data_window_stock"),
                         import_window(t_list_kind::stock, {0, 1, 2, 3, 4, 5, 6, 7}));
    check_every_language(QStringLiteral("find_optimal_size_of_stock_window"), [this, &font] {
        return std::make_unique<Tf_FindOptimalSizeOfStock_window>(engine, materials, font);
    });
    check_every_language(QStringLiteral("inventory_history_window"), [this, &font] {
        return std::make_unique<TfInventoryHistory>(settings.interface_layout.columns.stock, font, nullptr);
    });
    Tf_PictureEditorDlg editor(images);
    check_every_language(QStringLiteral("picture_editor_dlg"),
                         [this] { return std::make_unique<Tf_PictureEditorDlg>(images); });
    check_every_language(QStringLiteral("materials_types_1d_window"), [this, &font, &editor] {
        return std::make_unique<Tf_MaterialsTypes1D_window>(path("pictures/"), 2, font, editor, images);
    });
}

TEST_F(texts_fit, results_windows) {
    const t_cad_font& font = settings.interface_layout.font_grid;
    check_every_language(QStringLiteral("tabular_view_window"), [this, &font] {
        return std::make_unique<Tf_tabular_view_window>(settings.interface_layout.columns.pieces_1d, font, images);
    });
    check_every_language(QStringLiteral("export_dxf_options_1d_window"),
                         [] { return std::make_unique<Tf_export_dxf_options_1d_window>(); });
    check_every_language(QStringLiteral("adhesive_labels_parts_settings_window"),
                         [] { return std::make_unique<Tf_adhesive_labels_parts_settings_window>(); });
    check_every_language(QStringLiteral("adhesive_labels_stock_settings_window"),
                         [] { return std::make_unique<Tf_adhesive_labels_stock_settings_window>(); });
    check_every_language(QStringLiteral("print_statistics_options_1d_window"),
                         [] { return std::make_unique<TfPrintStatisticsOptions1D>(); });
}

}  // namespace
