/*
 * Resolves the tag name of an assignment to the spelling ExifTool uses for it in IPTC, or to an
 * empty string. A name passes through two steps: its group prefix is taken off or rules it out,
 * then the rest is looked up in a fixed list without regard to case. The list of all tags and the
 * list of list tags share this lookup, and every list tag is spelled alike in both, so a result
 * from one can be looked up in the other.
 */
#include "batch/IptcTags.h"

#include <QStringList>

namespace batch {

namespace {

// The IPTC tags that ExifTool writes, as "exiftool -listw -IPTC:all" lists them.
const QStringList kIptcTags =
    QStringLiteral(
        "ARMIdentifier ARMVersion ActionAdvised ApplicationRecordVersion AudioDuration AudioOutcue "
        "AudioSamplingRate AudioSamplingResolution AudioType BitsPerComponent By-line By-lineTitle "
        "Caption-Abstract CatalogSets Category City ClassifyState CodedCharacterSet "
        "ColorRepresentation ColorSequence Contact ContentLocationCode ContentLocationName "
        "CopyrightNotice Country-PrimaryLocationCode Country-PrimaryLocationName Credit "
        "DataCompressionMethod DateCreated DateSent Destination DigitalCreationDate "
        "DigitalCreationTime DocumentHistory DocumentNotes EditStatus EditorialUpdate EnvelopeNumber "
        "EnvelopePriority EnvelopeRecordVersion ExcursionTolerance ExifCameraInfo ExpirationDate "
        "ExpirationTime FileFormat FileVersion FixtureIdentifier GammaCompensatedValue Headline IPTC "
        "IPTCBitsPerSample IPTCImageHeight IPTCImageRotation IPTCImageWidth IPTCPictureNumber "
        "IPTCPixelHeight IPTCPixelWidth ImageOrientation ImageType InterchangeColorSpace JobID "
        "Keywords LanguageIdentifier LocalCaption MasterDocumentID MaximumDensityRange "
        "NewsPhotoVersion NumIndexEntries ObjectAttributeReference ObjectCycle ObjectName "
        "ObjectPreviewData ObjectPreviewFileFormat ObjectPreviewFileVersion ObjectTypeReference "
        "OriginalTransmissionReference OriginatingProgram OwnerID Prefs ProductID ProgramVersion "
        "Province-State QuantizationMethod RasterizedCaption ReferenceDate ReferenceNumber "
        "ReferenceService ReleaseDate ReleaseTime SampleStructure ScanningDirection "
        "ServiceIdentifier ShortDocumentID SimilarityIndex Source SpecialInstructions Sub-location "
        "SubjectReference SupplementalCategories SupplementalType TimeCreated TimeSent "
        "UniqueDocumentID UniqueObjectName Urgency Writer-Editor")
        .split(u' ');

// Those of them that hold a list of values.
const QStringList kIptcListTags =
    QStringLiteral("By-line By-lineTitle CatalogSets Contact ContentLocationCode ContentLocationName "
                   "Destination Keywords ObjectAttributeReference ProductID ReferenceDate ReferenceNumber "
                   "ReferenceService SubjectReference SupplementalCategories Writer-Editor")
        .split(u' ');

// The tag's name without the IPTC group; empty when it names another group.
QString nameWithoutIptcGroup(const QString& tag) {
    static const QString iptcGroup = QStringLiteral("IPTC:");
    // The group matches in any case: "iptc:city" loses its first five characters and leaves
    // "city".
    if (tag.startsWith(iptcGroup, Qt::CaseInsensitive))
        return tag.mid(iptcGroup.size());
    // A colon left here belongs to another group, so "XMP:City" gives an empty name and is not
    // mistaken for IPTC's City.
    return tag.contains(u':') ? QString() : tag;
}

// Returns the list's own spelling, not the caller's, because callers compare results with == and
// use them as keys into the stored values.
QString spellingIn(const QStringList& names, const QString& tag) {
    const QString name = nameWithoutIptcGroup(tag);
    for (const QString& known : names)
        if (name.compare(known, Qt::CaseInsensitive) == 0)
            return known;
    // An empty name also ends here, since neither list has an empty entry.
    return {};
}

} // namespace

bool isIptcTag(const QString& tag) {
    return !iptcTag(tag).isEmpty();
}

QString iptcTag(const QString& tag) {
    return spellingIn(kIptcTags, tag);
}

// A single-value tag such as "City" gives an empty result, just as a tag outside IPTC does.
QString iptcListTag(const QString& tag) {
    return spellingIn(kIptcListTags, tag);
}

} // namespace batch
