#pragma once

#include <QSpinBox>

// A whole-number box that takes any whole number typed and brings it into its range when the
// focus leaves it (9 typed into 0..6 becomes 6), where a plain spin box would refuse the key.
// A box left empty, or holding only a sign, goes back to its last value.
class t_clamped_spin_box final : public QSpinBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(t_clamped_spin_box)

public:
    explicit t_clamped_spin_box(int minimum, int maximum, QWidget* parent = nullptr);

    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
};
