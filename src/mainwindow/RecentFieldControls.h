#pragma once

#include "app/RecentFields.h"

#include <span>

class ComboBox;
class Window1;

// The main window's combo boxes that offer a recent-value list, each with the field it offers.
namespace recentfields {

struct RecentFieldControl {
    ComboBox* Window1::*control;
    const RecentField* field;
};

// In the order of the fields' sections in the preferences file.
std::span<const RecentFieldControl> controls();

// The field the given combo box offers; none for a box that offers no recent values.
const RecentField* fieldShownBy(const Window1& window, const ComboBox* box);

} // namespace recentfields
