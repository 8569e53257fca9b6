/*
 * Loads JPEG, PNG and BMP files into t_picture and maps formats to extensions and save-dialog
 * filters. The picture keeps the file's raw bytes beside the decoded image, so saving writes those
 * bytes back unchanged. Both readers check the extension first, then let Qt's image reader judge
 * the format from the bytes. read_picture_scaled reads straight from the file and asks the reader
 * to decode at the target size.
 */
#include "platform/picture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

// Any other name, including formats Qt can read but these are not, counts as none, and the callers
// refuse it.
t_picture_format format_named(const QByteArray& name) {
    if (name == "jpeg" || name == "jpg") return t_picture_format::jpeg;
    if (name == "png") return t_picture_format::png;
    if (name == "bmp") return t_picture_format::bmp;
    return t_picture_format::none;
}

// The format the reader's bytes are in, judged by the bytes alone (a file's name can lie).
t_picture_format content_format(QImageReader& reader) {
    // Set before format() is asked, so the reader goes by the bytes and not by a file name's
    // suffix.
    reader.setDecideFormatFromContent(true);
    return format_named(reader.format());
}

std::string text_of(const QString& s) {
    return s.toStdString();
}

}  // namespace

const QStringList& picture_extensions() {
    static const QStringList extensions{"jpg", "jpeg", "png", "bmp"};
    return extensions;
}

bool has_picture_extension(const QString& path) {
    return picture_extensions().contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}

QString picture_default_extension(t_picture_format format) {
    switch (format) {
        case t_picture_format::jpeg:
            return QStringLiteral("jpg");
        case t_picture_format::png:
            return QStringLiteral("png");
        case t_picture_format::bmp:
            return QStringLiteral("bmp");
        case t_picture_format::none:
            break;
    }
    return QString();
}

QString picture_file_filter(t_picture_format format) {
    switch (format) {
        case t_picture_format::jpeg:
            return QStringLiteral("JPEG (*.jpg, *.jpeg)|*.jpg; *.jpeg");
        case t_picture_format::png:
            return QStringLiteral("PNG (*.png)|*.png");
        case t_picture_format::bmp:
            return QStringLiteral("BMP (*.bmp)|*.bmp");
        case t_picture_format::none:
            break;
    }
    return QString();
}

t_file_result t_picture::load_from_file(const QString& path) {
    if (!has_picture_extension(path))
        return t_file_result::failure("not a picture file name (.jpg, .jpeg, .png, .bmp): " + text_of(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return t_file_result::failure("cannot read " + text_of(path) + ": " + text_of(file.errorString()));
    // The whole file is read into memory so that the same bytes can be decoded here and kept for
    // save_to_file; the reader works on a buffer over them, and the file is read only once.
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return t_file_result::failure("cannot read " + text_of(path) + ": " + text_of(file.errorString()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const t_picture_format format = content_format(reader);
    if (format == t_picture_format::none)
        return t_file_result::failure("not a JPEG, PNG or BMP picture: " + text_of(path));
    QImage image = reader.read();
    if (image.isNull())
        return t_file_result::failure("cannot decode " + text_of(path) + ": " +
                                      text_of(reader.errorString()));
    buffer.close();
    // The members change only here, after every check has passed, so a failed load leaves the
    // previous picture whole.
    format_ = format;
    bytes_ = std::move(bytes);
    image_ = std::move(image);
    return t_file_result::success();
}

t_write_result t_picture::save_to_file(const QString& path) const {
    // With no image there are no bytes to write, and a result carrying only the reason is
    // returned.
    if (empty()) {
        t_write_result result;
        result.reason = "no picture to write to " + text_of(path);
        return result;
    }
    return write_file_atomically(QFile::encodeName(path).toStdString(),
                                 std::string_view(bytes_.constData(), static_cast<size_t>(bytes_.size())));
}

void t_picture::clear() {
    format_ = t_picture_format::none;
    bytes_.clear();
    image_ = QImage();
}

QString t_picture::default_extension() const {
    return picture_default_extension(format_);
}

QString t_picture::file_filter() const {
    return picture_file_filter(format_);
}

QImage read_picture_scaled(const QString& path, QSize size, Qt::AspectRatioMode mode) {
    // An empty size, or a name without a picture extension, gives a null image before the file is
    // opened.
    if (size.isEmpty() || !has_picture_extension(path)) return QImage();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QImage();
    QImageReader reader(&file);
    if (content_format(reader) == t_picture_format::none) return QImage();
    QSize target = size;
    // The full size, read by the reader before decoding, is scaled to the requested size:
    // 4000x3000 into 200x200 with KeepAspectRatio gives 200x150. A dimension rounded to zero, as
    // in 10000x10 into 100x100, is raised to 1. When the full size is unknown, the requested size
    // stands.
    if (mode != Qt::IgnoreAspectRatio) {
        const QSize full = reader.size();
        if (!full.isEmpty()) target = full.scaled(size, mode);
        if (target.isEmpty()) target = target.expandedTo(QSize(1, 1));
    }
    reader.setScaledSize(target);
    QImage image = reader.read();
    // A reader that ignores setScaledSize returns a larger image; scaling it here makes any
    // non-null result exactly the target size.
    if (!image.isNull() && image.size() != target)
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}
