#include "mainwindow/DateSourceStates.h"

namespace datesource {

namespace {

State ownDates() {
    State state;
    state.firstRowEnabled.fill(true);
    state.secondRowEnabled.fill(true);
    return state;
}

// Sources 1 to 6 take each file's date from elsewhere: the date fields are emptied and the EXIF
// create date is always set.
State dateFromElsewhere(int source) {
    State state;
    state.emptyDateFields = true;
    state.createDate = {false, true};
    state.createDateFile = source == 1 ? Box{false, false} : Box{};
    if (source == 2) {
        state.modifyDateFile = {false, false};
        state.preserve = {false, true};
    }
    if (source == 3 || source == 4) {
        // Only the time of day can be added to a date found in a name.
        state.firstRowEnabled = {false, false, true, true, true, true, true};
        state.secondRowEnabled = {false, true, true, true, true};
        state.preserve = {false, true};
        state.pattern = {true, NamePattern};
    }
    if (source == 5)
        state.exifDate = {true, std::nullopt};
    if (source == 6) {
        state.createDate = {true, true};
        state.captionAndGeotags = false;
    }
    return state;
}

} // namespace

State stateFor(int source) {
    return source == 0 ? ownDates() : dateFromElsewhere(source);
}

bool isBlank(const QStringList& firstRowTexts) {
    for (const QString& text : firstRowTexts)
        if (!text.trimmed().isEmpty())
            return false;
    return true;
}

} // namespace datesource
