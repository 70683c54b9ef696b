#include "batch/CameraArguments.h"

#include "batch/ArgumentText.h"

namespace batch {

namespace {

// "make, model" where a missing part stays empty; empty when neither is given.
QString pairLabel(const QString& first, const QString& second) {
    if (!isGiven(first) && !isGiven(second))
        return {};
    return first.trimmed() + QStringLiteral(", ") + second.trimmed();
}

bool isPositiveNumber(const QString& text) {
    return isGiven(text) && leadingNumber(text.trimmed()) > 0;
}

// ExifTool refuses a lens information without its four numbers and then stores nothing, focal
// lengths included; "?" is its form for a number that is not known.
QString apertureOrUnknown(const QString& text) {
    return isGiven(text) ? text.trimmed() : QStringLiteral("?");
}

// Empty when the minimum focal length is missing or not above 0.
QString lensInformation(const BatchForm& form) {
    if (!isPositiveNumber(form.LensFocalMin))
        return {};
    const QString focalLow = form.LensFocalMin.trimmed();
    const QString focalHigh = isPositiveNumber(form.LensFocalMax) ? form.LensFocalMax.trimmed() : focalLow;
    const QString apertureLow = apertureOrUnknown(form.LensApertureFMin);
    const QString apertureHigh =
        isGiven(form.LensApertureFMax) ? form.LensApertureFMax.trimmed() : apertureLow;
    return focalLow + u'-' + focalHigh + QStringLiteral("mm f/") + apertureLow + u'-' + apertureHigh;
}

void appendWhenGiven(QStringList& arguments, const QString& prefix, const QString& text) {
    if (isGiven(text))
        arguments << prefix + text.trimmed();
}

void appendWhenNotEmpty(QStringList& arguments, const QString& prefix, const QString& value) {
    if (!value.isEmpty())
        arguments << prefix + value;
}

} // namespace

QStringList cameraArguments(const BatchForm& form) {
    QStringList arguments;
    appendWhenGiven(arguments, QStringLiteral("-make="), form.CameraMake);
    appendWhenGiven(arguments, QStringLiteral("-model="), form.CameraModel);
    appendWhenNotEmpty(arguments, QStringLiteral("-CameraLabel="),
                       pairLabel(form.CameraMake, form.CameraModel));
    appendWhenGiven(arguments, QStringLiteral("-exifcamerainfo="), form.EditExtraInfo);
    appendWhenGiven(arguments, QStringLiteral("-LensMake="), form.LensMake);
    appendWhenGiven(arguments, QStringLiteral("-LensModel="), form.LensModel);
    appendWhenNotEmpty(arguments, QStringLiteral("-Lens="), pairLabel(form.LensMake, form.LensModel));
    appendWhenNotEmpty(arguments, QStringLiteral("-LensInfo="), lensInformation(form));
    return arguments;
}

} // namespace batch
