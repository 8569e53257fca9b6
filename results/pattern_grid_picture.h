#pragma once

#include "model/solution_fractional_1d.h"
#include "platform/grid_picture.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

struct t_pattern_drawing;

// A cutting pattern's drawing as a cell of the results grid shows it. The cell keeps the pattern
// and the drawing options, not the pixels: thousands of patterns drawn a thousand pixels wide would
// otherwise hold gigabytes. It is drawn whenever the cell is painted, printed or exported, and laid
// out by its size, found without drawing.
class t_pattern_grid_picture final : public t_grid_picture {
public:
    t_pattern_grid_picture(const t_solution_fractional_1d& pattern, std::shared_ptr<const t_pattern_drawing> drawing,
                           QSize size);
    QSize size() const override { return size_; }
    QImage image() const override;

private:
    t_solution_fractional_1d pattern_;
    std::shared_ptr<const t_pattern_drawing> drawing_;
    QSize size_;
};

// The picture of a material in folder, as the results grid shows it: 32 x 32 pixels, the file's
// picture stretched over 31 x 31 of them. The file is <folder>/<name>.jpg, .jpeg, .png or .bmp,
// the first of them that exists; the name is the material's, trimmed, with the characters a file
// name cannot hold made "_" (as the materials window names the files it writes), so no name reads
// outside the folder. Read by its contents whatever its extension; null when there is no name, no
// file, or the first file found holds no picture.
QImage material_picture(const QString& folder, const QString& material);
