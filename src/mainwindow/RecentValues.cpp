#include "mainwindow/RecentValues.h"

namespace recentvalues {

int commit(QStringList& list, const QString& value, Qt::CaseSensitivity comparison) {
    int position = -1;
    if (!value.isEmpty()) {
        for (int i = 0; i < list.size(); ++i)
            if (QString::compare(list.at(i), value, comparison) == 0)
                position = i;
        if (position < 0) {
            list.prepend(value);
            position = 0;
        }
    }
    if (list.size() > MostValues)
        list.removeLast();
    // The matching entry may have been the one cut off.
    return position < list.size() ? position : -1;
}

} // namespace recentvalues
