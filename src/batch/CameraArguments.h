#pragma once

#include "batch/BatchForm.h"

#include <QStringList>

namespace batch {

// Camera make and model, extra camera info, lens make and model and the lens information
// ("24-70mm f/2.8-4") from the Camera page.
QStringList cameraArguments(const BatchForm& form);

} // namespace batch
