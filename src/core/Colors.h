#pragma once
#include <QColor>
#include <cstdint>
class QWidget;
// Colours in the system's tables are 0xBBGGRR (blue byte first).
inline QColor bgrColor(std::uint32_t bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
// Text colour and weight of a label (or any widget drawing text).
void setForeColor(QWidget* w, std::uint32_t bgr);
void setBold(QWidget* w, bool bold);
void setBackColor(QWidget* w, std::uint32_t bgr);
