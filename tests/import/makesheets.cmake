# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the spreadsheet fixtures of the import tests from their XML:
#   cmake -DOUT=<folder> -P makesheets.cmake
# tapes.xlsx and tapes.ods hold the same two sheets as a spreadsheet
# program writes them (shared and inline strings, numbers, gaps between
# rows and cells, repeated and covered cells, paragraphs and spaces).
if(NOT OUT)
  message(FATAL_ERROR "OUT not set")
endif()

function(zip_folder folder archive)
  file(GLOB_RECURSE _files RELATIVE ${folder} ${folder}/*)
  list(SORT _files)
  # The mimetype entry goes first, as OpenDocument asks.
  list(FIND _files mimetype _m)
  if(NOT _m EQUAL -1)
    list(REMOVE_AT _files ${_m})
    list(INSERT _files 0 mimetype)
  endif()
  file(REMOVE ${archive})
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${archive} --format=zip ${_files}
                  WORKING_DIRECTORY ${folder} RESULT_VARIABLE _r)
  if(NOT _r EQUAL 0)
    message(FATAL_ERROR "zip of ${folder} failed")
  endif()
endfunction()

set(X ${OUT}/xlsx)
file(REMOVE_RECURSE ${X})
file(WRITE ${X}/[Content_Types].xml [=[<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="xml" ContentType="application/xml"/></Types>]=])
file(WRITE ${X}/xl/workbook.xml [=[<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Tapes" sheetId="1" r:id="rId1"/><sheet name="Other" sheetId="2" r:id="rId2"/></sheets></workbook>]=])
file(WRITE ${X}/xl/_rels/workbook.xml.rels [=[<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet2.xml"/><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/sheet1.xml"/></Relationships>]=])
file(WRITE ${X}/xl/sharedStrings.xml [=[<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="6" uniqueCount="6"><si><t>Tape #</t></si><si><t>Title</t></si><si><t>Speed</t></si><si><t>Length (ft)</t></si><si><r><t>Caf</t></r><r><rPr><b/></rPr><t>é</t></r><rPh><t>KAFE</t></rPh></si><si><t xml:space="preserve"> Dvořák, "live" </t></si></sst>]=])
file(WRITE ${X}/xl/worksheets/sheet1.xml [=[<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="s"><v>2</v></c><c r="D1" t="s"><v>3</v></c></row>
<row r="2"><c r="A2"><v>1</v></c><c r="B2" t="s"><v>4</v></c><c r="C2"><v>7.5</v></c><c r="D2"><v>1800</v></c></row>
<row r="4"><c r="A4" t="inlineStr"><is><t>T-3</t></is></c><c r="B4" t="s"><v>5</v></c><c r="D4"><v>2400.0000000000005</v></c></row>
</sheetData></worksheet>]=])
file(WRITE ${X}/xl/worksheets/sheet2.xml [=[<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c t="inlineStr"><is><t>Index#</t></is></c><c t="inlineStr"><is><t>Label</t></is></c></row><row r="2"><c t="inlineStr"><is><t>X-1</t></is></c><c t="str"><f>CONCAT("second ","sheet")</f><v>second sheet</v></c></row></sheetData></worksheet>]=])
zip_folder(${X} ${OUT}/tapes.xlsx)

set(O ${OUT}/ods)
file(REMOVE_RECURSE ${O})
file(WRITE ${O}/mimetype "application/vnd.oasis.opendocument.spreadsheet")
file(WRITE ${O}/META-INF/manifest.xml [=[<?xml version="1.0" encoding="UTF-8"?>
<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2"><manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.spreadsheet"/><manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/></manifest:manifest>]=])
file(WRITE ${O}/content.xml [=[<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.2"><office:body><office:spreadsheet>
<table:table table:name="Tapes"><table:table-column table:number-columns-repeated="1024"/>
<table:table-header-rows><table:table-row><table:table-cell office:value-type="string"><text:p>Tape #</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>Title</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>Speed</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>Notes</text:p></table:table-cell><table:table-cell table:number-columns-repeated="16000"/></table:table-row></table:table-header-rows>
<table:table-row><table:table-cell office:value-type="float" office:value="1"><text:p>1</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>Two<text:s text:c="2"/>spaces</text:p></table:table-cell><table:table-cell office:value-type="float" office:value="7.5"><text:p>7,5</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>first line</text:p>
<text:p>second <text:span>line</text:span></text:p></table:table-cell><table:table-cell table:number-columns-repeated="16000"/></table:table-row>
<table:table-row table:number-rows-repeated="2"><table:table-cell table:number-columns-repeated="16384"/></table:table-row>
<table:table-row><table:table-cell office:value-type="string" table:number-columns-repeated="2"><text:p>T-4</text:p></table:table-cell><table:covered-table-cell/><table:table-cell office:value-type="string"><text:p>ok</text:p></table:table-cell></table:table-row>
<table:table-row table:number-rows-repeated="1048000"><table:table-cell table:number-columns-repeated="16384"/></table:table-row>
</table:table>
<table:table table:name="Zweite"><table:table-row><table:table-cell office:value-type="string"><text:p>Index#</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>Label</text:p></table:table-cell></table:table-row><table:table-row><table:table-cell office:value-type="string"><text:p>Z-1</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>zweites Blatt</text:p></table:table-cell></table:table-row></table:table>
</office:spreadsheet></office:body></office:document-content>]=])
zip_folder(${O} ${OUT}/tapes.ods)
