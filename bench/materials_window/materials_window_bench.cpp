// The materials window with a picture for every material: filling the grid (every picture read
// from its file and drawn at the column's width) and one resize of the picture column (every
// picture read and drawn again). For comparison, the pictures read whole as the picture editor
// reads one.
//
//   bench_materials_window [materials [megapixels]]     defaults: 100 materials, 2 megapixels

#include "model/materials.h"
#include "platform/grid.h"
#include "platform/picture.h"
#include "platform/text_bridge.h"
#include "settings/cad_font.h"
#include "windows/materials_types_1d_window.h"
#include "windows/model_cut_vcl_module.h"
#include "windows/picture_editor_dlg.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// A photograph-like picture: smooth colours with fine noise, which JPEG does not squeeze away.
QByteArray photo_jpeg(int width, int height, uint32_t seed) {
    QImage image(width, height, QImage::Format_RGB32);
    uint32_t x = seed;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int i = 0; i < width; ++i) {
            x = x * 1664525u + 1013904223u;
            const int noise = static_cast<int>((x >> 24) & 31) - 16;
            const int r = 128 + static_cast<int>(100 * std::sin(i * 0.004 + seed)) + noise;
            const int g = 128 + static_cast<int>(100 * std::cos(y * 0.005 + seed)) + noise;
            const int b = 128 + static_cast<int>(60 * std::sin((i + y) * 0.003)) + noise;
            line[i] = qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

double ms_since(QElapsedTimer& clock) {
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    clock.restart();
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 100;
    const double megapixels = argc > 2 ? std::atof(argv[2]) : 2.0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir dir;
    const QString folder = dir.path() + "/materials_images/";
    QDir().mkpath(folder);
    const int height = static_cast<int>(std::lround(std::sqrt(megapixels * 1e6 / 1.5)));
    const int width = static_cast<int>(std::lround(height * 1.5));
    std::printf("%d materials, a %d x %d JPEG each (%.2f megapixels)\n", count, width, height,
                width * height / 1e6);

    // A few different photographs, each material's file its own copy.
    std::vector<QByteArray> photos;
    for (uint32_t seed = 1; seed <= 4; ++seed)
        photos.push_back(photo_jpeg(width, height, seed));
    t_bars_type_array materials;
    qint64 bytes = 0;
    for (int i = 0; i < count; ++i) {
        const QString name = QString("Material %1").arg(i + 1, 3, 10, QChar('0'));
        QFile f(folder + name + ".jpg");
        f.open(QIODevice::WriteOnly);
        const QByteArray& photo = photos[static_cast<size_t>(i) % photos.size()];
        f.write(photo);
        bytes += photo.size();
        t_bar_type m;
        m.name = to_w_string(name);
        materials.items.push_back(m);
    }
    std::printf("picture files: %.1f MiB in all\n\n", static_cast<double>(bytes) / (1024.0 * 1024.0));

    const int32_t digits = 3;
    const t_cad_font font;
    Tdm_model_cut_vcl images;
    Tf_PictureEditorDlg editor(images);
    Tf_MaterialsTypes1D_window window(folder, digits, font, editor, images);
    window.show();
    QApplication::processEvents();

    QElapsedTimer clock;
    for (int run = 1; run <= 3; ++run) {
        clock.start();
        window.set_materials(materials);
        QApplication::processEvents();
        std::printf("set_materials, run %d                       %8.1f ms\n", run, ms_since(clock));
    }
    int drawn = 0;
    for (int row = 1; row < window.pg_data->row_count(); ++row)
        drawn += window.pg_data->cell_image(Tf_MaterialsTypes1D_window::col_image, row) != nullptr;
    std::printf("pictures drawn: %d of %d\n", drawn, count);

    for (int width_to : {64, 100, 48}) {
        clock.start();
        window.pg_data->user_resize_column(Tf_MaterialsTypes1D_window::col_image, width_to);
        QApplication::processEvents();
        std::printf("picture column resized to %3d px             %8.1f ms\n", width_to, ms_since(clock));
    }

    // What reading every picture whole would cost (the picture editor reads its one picture so).
    clock.start();
    for (const t_bar_type& m : materials.items) {
        t_picture picture;
        picture.load_from_file(folder + to_qstring(m.name) + ".jpg");
    }
    std::printf("\nfor comparison: every picture read whole     %8.1f ms\n", ms_since(clock));
    return 0;
}
