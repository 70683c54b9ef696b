/*
 * Keeps the release notes as one raw string literal and turns them into a QString with carriage
 * returns at each call. The about text places the result between the tool paths and the closing
 * lines, so the notes must both start and end cleanly at a line. The first version therefore
 * follows the opening delimiter directly, with no empty line before it, and the last note is
 * followed by a line feed before the closing one. Quotes, backslashes and parentheses may stand in
 * the notes as they are; just a closing parenthesis followed by the delimiter word and a double
 * quote would end the literal.
 */
#include "about/ReleaseHistory.h"

// Written with line feeds for reading here; releaseHistory() turns them into carriage returns.
// Each block ends with its closing empty lines; the last one ends with its last line.
namespace {
// clang-format off
constexpr char kHistory[] = R"history(v10.9
(01 September 2025)
New:
   - The about window lists the paths of the helper tools it uses
   - Dates can be shifted by a fixed number of seconds across a whole batch
Fix:
   - Captions with letters outside the Latin alphabet are kept as typed

v10.8
(25 August 2025)
Improved:
   - Dropping thousands of files onto the window is much faster
   - The run log records every command that was run, one file after the other
Fixed:
   - The list of recent artists lost its last entry after a restart

v10.7
(13 September 2023)
Fix:
   - Keywords with a semicolon inside were split in two

v10.6
(21 August 2023)
New:
   - Elevation can be given with the geotags
Changed:
   - The latitude and longitude fields accept a comma as decimal sign
     and turn it into a point before writing

v10.5
(25 May 2023)
Improvement:
   - Previews of large photos open faster
Bug fix:
   - The preview window kept the wait cursor after an unreadable file

v10.4
(03 May 2023)
Added:
   - Lens make and lens model can be saved in camera presets
Fixed:
   - The camera preset menu showed an empty row at the end

v10.3
(26 Apr 2023)
Cosmetic fix:
   - Labels on the Camera page no longer overlap in larger fonts
Fix:
   - Focal lengths with a decimal point were cut off

v10.2
(03 Apr 2023)
Change:
   - The preferences file keeps the helper tool paths on one line
Fix:
   - Renaming could skip a file whose name held two dots

v10.1
(29 Mar 2023)
New:
   - Kestrola tells you clearly when the metadata tool is not installed
   - A new date source reads the JSON side-car file that a photo export puts next to a photo
Fixed:
   - Movies without a creation date were counted as changed

v9.9
(17 November 2021)
Fix:
   - Copyright texts longer than 200 characters were refused

v9.8
(02 November 2021)
New (geotag):
   - The address found on the map can be put in the Comment field
Fixed:
   - The map picker forgot the last position after closing

v9.7
(01 September 2021)
Improved:
   - Tag names in 'Other tags' are checked while you type
   - Unknown tag names are marked with a question mark

v9.6
(23 February 2021)
Fix & Workaround:
   - Some cameras store the sub-seconds in a separate tag; Kestrola now looks there too

v9.5
(Does not exist)
v9.4
(28 January 2021)
Fix:
   - The interval mode added one hour too many across a change of summer time

v9.3
(26 January 2021)
Changes:
   - The date mode is remembered between runs
   - The Process button stays disabled while a batch runs

v9.2
(29 December 2020)
New (renaming files):
   - Placeholders for the camera model and the image number
Fix (renaming files):
   - A name that already exists gets a number added instead of failing

v9.1
(31 October 2020)
Update:
   - Accepts the raw formats of recent cameras
Bug fixes:
   - The keyword list was sorted with capitals first
   - The file list scrolled back to the top after each file

v9.0
(30 Sep 2020)
New (video files):
   - Dates and captions can be written into movies
   - Movie previews show a thumbnail of the first frame
Note:
   - Older movie formats may keep some tags read-only

v8.6
(20 Aug 2020)
Fixed:
   - The keyword presets menu lost its separator line

v8.5
(18 Aug 2020)
Improvement:
   - Title case and lower case buttons for keywords

v8.4
(15 July 2020)
Added:
   - A fixed time can be added to or subtracted from every date
Fix:
   - Negative intervals were read as positive

v8.3
(29 May 2020)
Changed:
   - The status line shows how many files were read
Fixed:
   - A file dropped twice appeared twice in the list

v8.2
(15 May 2020)
On request:
   - The original file can be overwritten instead of keeping a backup copy
Note:
   - Without that box ticked a copy ending in '_original' stays beside each file

v8.1
(09 Jan 2020)
Bug fix:
   - Dates from folder names with a two-digit year were placed in the wrong century

v8.0
(25 October 2019)
New:
   - Your own tags: add any writable tag with a value on the 'Other tags' page
   - Preferred tags from the preferences are listed first
Removed:
   - The old one-line tag field

v7.9
(25 August 2019)
Fix:
   - Keywords were written twice when Append was chosen

v7.8
(09 June 2019)
Improved:
   - The preview window lists every tag of a file and can filter them

v7.7
(10 May 2019)
Fixed:
   - Apostrophes in file names stopped the run

v7.6
(07 Apr 2019)
Updates:
   - Clearer messages when a date field holds an impossible value
   - The message lists every wrong field at once

v7.5
(04 Apr 2019)
Fix:
   - The minute field accepted 60

v7.4
(26 Feb 2019)
New:
   - Geotag presets: save a place under a name and pick it again later

v7.3
(25 Feb 2019)
Bug fix:
   - The artist preset menu did not fill the copyright field

v7.2
(13 Dec 2018)
Change:
   - Recently used values are offered in the text fields
     for up to ten entries each

v7.1
(12 Sep 2018)
Fixed:
   - The dark appearance made some labels hard to read

v7.0
(03 Sep 2018)
New:
   - Dark appearance
   - Previews of raw camera files
Changed:
   - The window can be made larger

v6.9
(22 May 2018)
Fix:
   - Removing all tags left the orientation behind

v6.8
(14 Mar 2018)
Added:
   - Remove all removable tags, or only EXIF, IPTC and XMP

v6.7
(09 Feb 2018)
Fixed:
   - The image number was not padded to the chosen number of digits

v6.6
(06 Feb 2018)
Improvement:
   - The search order of image number tags can be set in the preferences

v6.5
(30 Dec 2017)
Bug fixes:
   - Dates before 1970 were refused
   - The year field accepted five digits

v6.4
(08 Dec 2017)
New:
   - The search order of date tags can be set in the preferences

v6.3
(20 Nov 2017)
Fix:
   - The file date was set even when its box was not ticked

v6.2
(19 Nov 2017)
Fix:
   - The run stopped at the first file that could not be written

v6.1
(18 Nov 2017)
Cosmetic fix:
   - Buttons are aligned on every page

v6.0
(07 Apr 2017)
New:
   - Date and time can be taken from the file name or the folder name
   - A pattern tells where year, month and day stand in the name

v5.9
(28 Feb 2017)
Fixed:
   - The comment field lost line breaks

v5.8
(21 Feb 2017)
Improved:
   - Writing many files at once is faster

v5.7
(08 Feb 2017)
Web fixes:
   - The check for a new version uses a secure connection

v5.6
(24 Jan 2017)
Fix:
   - The document name was written into the caption

v5.5
(02 Jan 2017)
Added:
   - Camera make and model can be set for all files

v5.4
(16 Dec 2016)
Fixed:
   - Very long keyword lists were cut off

v5.3
(28 Nov 2016)
Change:
   - The tabs were renamed after what they hold

v5.2
(22 Nov 2016)
Bug fix:
   - The run log was not written when the folder did not exist

v5.1
(21 Nov 2016)
Fix:
   - Dropping a folder added nothing

v5.0
(20 Nov 2016)
New:
   - Tab pages for general info, dates, keywords and geotags, and camera data
   - Artist and copyright presets


v4.6
(26 Sep 2016)
Fixed:
   - Keywords with accents were written wrongly


v4.5
(08 Jul 2016)
Improvement:
   - The file list can be cleared with Start over


v4.4
(20 Jun 2016)
Fix:
   - Files with capitals in the extension were refused


v4.3
(09 May 2016)
Added:
   - PNG and TIFF files are accepted


v4.2
(26 Apr 2016)
Fixed:
   - The Delete key did not remove a file from the list


v4.1
(15 Apr 2016)
   - Small corrections to the texts of the main window


v4.0
(15 Apr 2016)
New:
   - Keywords can be replaced, appended or removed


v3.4
(01 Apr 2016)
Change:
   - A new look for the main window


v3.3
(08 Sep 2012)
Fix:
   - The copyright sign was lost in some files


v3.2
(07 Sep 2012)

Fixed:
   - The caption was not written into older JPEG files

Note:
   - Keep a copy of your photos before the first run


v3.1
(09 Oct 2011)

New:
   - Comments can be written


v3.0
(21 Aug 2011)

New:
   - Files can be renamed after their date

Changed:
   - Backups keep the original name with '_original' added


v2.9
(23 Jun 2010)

Improved:
   - Dates are checked before any file is touched


v2.8
(14 May 2010)

Fix:
   - The window remembered a wrong size


v2.7
(09 Feb 2010)

Added:
   - A document name can be written


v2.6
(29 Dec 2009)

Fixed:
   - The seconds were rounded off


v2.5
(24 Dec 2009)

New:
   - Artist and copyright fields


v2.4
(09 Sep 2009)

   - Dates can be moved by an interval of days, hours and minutes


v2.3
(22 May 2008)

> Bugfix: the month field accepted 13


v2.2
(12 May 2008)

   - Drag and drop of many files at once

> Bugfix: the file list did not scroll


v2.1
(15 Jan 2008)

> Bugfix: the date was written one day off near midnight


v2.0
(14 Jan 2008)

   - New main window with a file list
   - The EXIF dates of all files can be set at once


v1.9
(03 Dec 2007)

* Faster start


v1.8
(26 Nov 2007)

* The time can be set to the second


v1.7
(13 Nov 2007)

> Bugfix: files on another drive were not found


v1.6
(03 Oct 2007)

* Movies are accepted


v1.5
(02 Oct 2007)

> Bugfix: the progress note stayed open


v1.4
(27 Sep 2007)

* Shows how many files were processed


v1.0.3
(25 Sep 2007)

> Bugfix: file names with blanks


v1.0.2
(24 Sep 2007)

> Bugfix: the date of the last file was not set


v1.0.1
(21 Sep 2007)

* First corrections


v1.0.0
(20 Sep 2007)

* First release: sets the EXIF date of dropped photos
)history";
// clang-format on
} // namespace

// The wording of the notes also steers the colours of the about window. Its red run reaches
// through the first "install" in the whole text, letter case ignored, and in these notes that is
// the start of "installed" under v10.1. So the run covers the tool paths and the releases from
// v10.9 down to that word, unless a path or the system version holds the word earlier. A new
// release added at the top makes the red part longer, and one that uses the word itself ends it
// there.
QString releaseHistory() {
    // Decoding comes first, so a note with letters outside ASCII would be read properly. The
    // replacement swaps one character for one, which keeps the length and every position: "v10.9",
    // line feed, "(" becomes "v10.9", carriage return, "(". An empty line in the literal becomes
    // two carriage returns in a row, so the gaps between the blocks stay as they are written.
    return QString::fromUtf8(kHistory).replace(u'\n', u'\r');
}
