#pragma once

#include "platform/Registered.h"

#include <QRect>

// The window beside which the previews open. The main window implements it and the start-up
// registers it.
class PreviewAnchor {
  public:
    // The window's place and size on the screen, without its frame (as QWidget::geometry gives it).
    virtual QRect anchorGeometry() const = 0;

  protected:
    ~PreviewAnchor() = default;
};

using RegisteredPreviewAnchor = platform::Registered<PreviewAnchor>;
