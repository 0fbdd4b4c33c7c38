<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
    <message>
        <source>About Vondle</source>
        <translation>Acerca de Vondle</translation>
    </message>
    <message>
        <source>       Version </source>
        <translation>       Versión </translation>
    </message>
    <message>
        <source>Vondle is free software: you may share and change it under the terms of the GNU General Public License, version 3 or any later version (GPL-3.0-or-later).</source>
        <translation>Vondle es software libre: puede compartirlo y modificarlo según los términos de la Licencia Pública General de GNU, versión 3 o cualquier versión posterior (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>A catalogue for a private collection of open-reel audio tapes.</source>
        <translation>Un catálogo para una colección privada de cintas de audio de carrete abierto.</translation>
    </message>
    <message>
        <source>This program is provided as is, without warranty of any kind. Keep copies of your catalogue files.</source>
        <translation>Este programa se ofrece tal cual, sin garantía de ningún tipo. Guarde copias de los archivos de su catálogo.</translation>
    </message>
</context>
<context>
    <name>AutoFill</name>
    <message>
        <source>Can&apos;t open file to save auto fill text for Comments field.<byte value="xd"/>
Error: </source>
        <translation>No se puede abrir el archivo del texto de relleno automático del campo Comentarios.<byte value="xd"/>
Error: </translation>
    </message>
    <message>
        <source>Can&apos;t save auto fill text for Comments field.<byte value="xd"/>
Error: </source>
        <translation>No se puede guardar el texto de relleno automático del campo Comentarios.<byte value="xd"/>
Error: </translation>
    </message>
</context>
<context>
    <name>AutoFillTextDialog</name>
    <message>
        <source>Auto fill text</source>
        <translation>Texto de relleno automático</translation>
    </message>
    <message>
        <source>Enter the text that you want automaticaly entered into the Comments field.</source>
        <translation>Escriba el texto que desea que se introduzca automáticamente en el campo Comentarios.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>BulkEditDialog</name>
    <message>
        <source>Bulk Edit</source>
        <translation>Edición múltiple</translation>
    </message>
    <message>
        <source>The fields checked are set for the 1 selected tape.</source>
        <translation>Los campos marcados se aplican a la cinta seleccionada.</translation>
    </message>
    <message>
        <source>The fields checked are set for the %1 selected tapes.</source>
        <translation>Los campos marcados se aplican a las %1 cintas seleccionadas.</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation>V&amp;elocidad</translation>
    </message>
    <message>
        <source>Reel Si&amp;ze</source>
        <translation>Tamaño de bobi&amp;na</translation>
    </message>
    <message>
        <source>Track &amp;Format</source>
        <translation>&amp;Formato de pistas</translation>
    </message>
    <message>
        <source>&amp;Tape Condition</source>
        <translation>Es&amp;tado de la cinta</translation>
    </message>
    <message>
        <source>Audio &amp;Quality</source>
        <translation>Calidad de a&amp;udio</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Virgen</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Grabada</translation>
    </message>
    <message>
        <source>&amp;Blank</source>
        <translation>&amp;Virgen</translation>
    </message>
    <message>
        <source>Recording &amp;Sources (replace them with those checked)</source>
        <translation>Fuente&amp;s de grabación (se sustituyen por las marcadas)</translation>
    </message>
    <message>
        <source>&amp;Add to the comments:</source>
        <translation>&amp;Añadir a los comentarios:</translation>
    </message>
</context>
<context>
    <name>CatalogueBackup</name>
    <message>
        <source>unknown archive error</source>
        <translation>error desconocido del archivo comprimido</translation>
    </message>
    <message>
        <source>the manifest is not one of a Vondle backup</source>
        <translation>el manifiesto no es el de una copia de seguridad de Vondle</translation>
    </message>
    <message>
        <source>the manifest has a damaged line</source>
        <translation>el manifiesto tiene una línea dañada</translation>
    </message>
    <message>
        <source>the backup was made by a newer program</source>
        <translation>la copia de seguridad la hizo una versión más reciente del programa</translation>
    </message>
    <message>
        <source>the manifest has no format line</source>
        <translation>el manifiesto no tiene línea de formato</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 no se puede leer: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 no se puede escribir: %2</translation>
    </message>
    <message>
        <source>the file became shorter</source>
        <translation>el archivo se ha acortado</translation>
    </message>
    <message>
        <source>The backup was cancelled.</source>
        <translation>Se canceló la copia de seguridad.</translation>
    </message>
    <message>
        <source>the archive is damaged (%1)</source>
        <translation>el archivo comprimido está dañado (%1)</translation>
    </message>
    <message>
        <source>its compressed data does not check</source>
        <translation>sus datos comprimidos no superan la comprobación</translation>
    </message>
    <message>
        <source>the archive holds &quot;%1&quot;, which is not part of a catalogue</source>
        <translation>el archivo comprimido contiene «%1», que no forma parte de un catálogo</translation>
    </message>
    <message>
        <source>the archive holds &quot;%1&quot; twice</source>
        <translation>el archivo comprimido contiene «%1» dos veces</translation>
    </message>
    <message>
        <source>the manifest is too large</source>
        <translation>el manifiesto es demasiado grande</translation>
    </message>
    <message>
        <source>The restore was cancelled.</source>
        <translation>Se canceló la restauración.</translation>
    </message>
    <message>
        <source>the archive has no manifest</source>
        <translation>el archivo comprimido no tiene manifiesto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing from the archive</source>
        <translation>falta «%1» en el archivo comprimido</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not match its checksum</source>
        <translation>«%1» no coincide con su suma de comprobación</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the manifest</source>
        <translation>«%1» no figura en el manifiesto</translation>
    </message>
    <message>
        <source>the archive holds no &quot;%1&quot;</source>
        <translation>el archivo comprimido no contiene «%1»</translation>
    </message>
    <message>
        <source>the unpacked store cannot be read: %1</source>
        <translation>el catálogo extraído no se puede leer: %1</translation>
    </message>
    <message>
        <source>the store&apos;s counts do not agree with the manifest</source>
        <translation>los recuentos del catálogo no concuerdan con el manifiesto</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>%1 no se puede reemplazar: %2</translation>
    </message>
    <message>
        <source>%1 is not a Vondle backup</source>
        <translation>%1 no es una copia de seguridad de Vondle</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made: %2</source>
        <translation>no se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made private: %2</source>
        <translation>no se puede hacer privada la carpeta %1: %2</translation>
    </message>
    <message>
        <source>%1 does not read back as it was written</source>
        <translation>%1 no se relee tal como se escribió</translation>
    </message>
    <message>
        <source>%1 does not read back: %2</source>
        <translation>%1 no se puede releer: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than the manifest says</source>
        <translation>«%1» es más grande de lo que indica el manifiesto</translation>
    </message>
    <message>
        <source>the archive changed while it was read</source>
        <translation>el archivo comprimido cambió mientras se leía</translation>
    </message>
    <message>
        <source>the folder %1 cannot be synced: %2</source>
        <translation>no se puede sincronizar la carpeta %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 no se puede leer</translation>
    </message>
    <message>
        <source>%1 cannot be put back: %2</source>
        <translation>%1 no se puede restituir: %2</translation>
    </message>
    <message>
        <source>the files a restore left in %1 cannot be removed</source>
        <translation>no se pueden eliminar los archivos que dejó una restauración en %1</translation>
    </message>
    <message>
        <source>the store&apos;s files are damaged: %1</source>
        <translation>los archivos del catálogo están dañados: %1</translation>
    </message>
</context>
<context>
    <name>CollectionStats</name>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Track Format</source>
        <translation>Formato de pistas</translation>
    </message>
    <message>
        <source>Reel Size</source>
        <translation>Tamaño de bobina</translation>
    </message>
    <message>
        <source>Tape Condition</source>
        <translation>Estado de la cinta</translation>
    </message>
    <message>
        <source>Audio Quality</source>
        <translation>Calidad de audio</translation>
    </message>
    <message>
        <source>Recording Source</source>
        <translation>Fuente de grabación</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>Tapes</source>
        <translation>Cintas</translation>
    </message>
    <message>
        <source>Blank tapes</source>
        <translation>Cintas vírgenes</translation>
    </message>
    <message>
        <source>Total length (feet)</source>
        <translation>Longitud total (pies)</translation>
    </message>
    <message>
        <source>Total running time</source>
        <translation>Duración total</translation>
    </message>
</context>
<context>
    <name>ColorLabel</name>
    <message>
        <source>Text %1 on %2</source>
        <translation>Texto %1 sobre %2</translation>
    </message>
</context>
<context>
    <name>ColorSwatch</name>
    <message>
        <source>Chooses another colour</source>
        <translation>Elige otro color</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;vondle --help&apos; for more information.</source>
        <translation>Pruebe «vondle --help» para más información.</translation>
    </message>
    <message>
        <source>--import and --export cannot be asked for at once.</source>
        <translation>No se pueden pedir --import y --export a la vez.</translation>
    </message>
    <message>
        <source>--import and --export take no other arguments.</source>
        <translation>--import y --export no admiten más argumentos.</translation>
    </message>
    <message>
        <source>--export takes no options of the import.</source>
        <translation>--export no admite opciones de la importación.</translation>
    </message>
    <message>
        <source>--delimiter must be comma, semicolon, tab or pipe.</source>
        <translation>--delimiter debe ser comma, semicolon, tab o pipe.</translation>
    </message>
    <message>
        <source>--encoding must be utf-8 or windows-1252.</source>
        <translation>--encoding debe ser utf-8 o windows-1252.</translation>
    </message>
    <message>
        <source>--duplicates must be skip, update or add.</source>
        <translation>--duplicates debe ser skip, update o add.</translation>
    </message>
    <message>
        <source>--sheet must be a number from 1.</source>
        <translation>--sheet debe ser un número a partir de 1.</translation>
    </message>
    <message>
        <source>the import&apos;s options need --import FILE.</source>
        <translation>las opciones de la importación necesitan --import ARCHIVO.</translation>
    </message>
    <message>
        <source>vondle: the purge asks before it removes anything, so it needs a display;
neither DISPLAY nor WAYLAND_DISPLAY is set.
</source>
        <translation>vondle: la purga pregunta antes de eliminar nada, así que necesita una pantalla;
no está definida ni DISPLAY ni WAYLAND_DISPLAY.
</translation>
    </message>
    <message>
        <source>vondle: there is no display to open the window on;
neither DISPLAY nor WAYLAND_DISPLAY is set.
</source>
        <translation>vondle: no hay ninguna pantalla en la que abrir la ventana;
no está definida ni DISPLAY ni WAYLAND_DISPLAY.
</translation>
    </message>
    <message>
        <source>Usage: vondle [/PURGE | --purge | -h | --help | -v | --version]
       vondle --import FILE [--delimiter D] [--encoding E] [--duplicates S] [--sheet N]
                            [--skip-problem-lines]
       vondle --export FILE
       vondle --backup FILE | --restore FILE

A catalogue for a private collection of open-reel audio tapes.

  /PURGE, --purge  remove the tapes marked as deleted from the catalogue, then end
                   (any letter case; only when it is the sole argument)
  -h, --help       show this text and end
  -v, --version    show the version and end

Without a window, for scripts (the counts go to standard output, the status is
not 0 when the catalogue was not changed as asked):
  --import FILE    add the tapes of a tape list (.csv, .txt, .ods, .xlsx), its
                   columns taken by their names, as one whole
  --delimiter D    comma, semicolon, tab or pipe (else found from the file)
  --encoding E     utf-8 or windows-1252 (else found from the file)
  --duplicates S   for an Index# already there: skip (the default), update or add
  --sheet N        the sheet of a spreadsheet, from 1 (the first by default)
  --skip-problem-lines  leave out lines with a cell that cannot be read
                   (else they are imported with that field empty)
  --export FILE    write the live tapes in Index# order with the columns last
                   chosen for Export Report; .csv, .txt or .html by the name
  --backup FILE    back the catalogue up into FILE (a .tar.gz archive); the
                   status is 0 only when the archive was read back and checked
  --restore FILE   replace the catalogue with the backup in FILE, the current
                   one first saved in the backups folder; refused while the
                   catalogue is open in a window
</source>
        <translation>Uso: vondle [/PURGE | --purge | -h | --help | -v | --version]
     vondle --import ARCHIVO [--delimiter D] [--encoding E] [--duplicates S] [--sheet N]
                             [--skip-problem-lines]
     vondle --export ARCHIVO
     vondle --backup ARCHIVO | --restore ARCHIVO

Un catálogo para una colección privada de cintas de audio de carrete abierto.

  /PURGE, --purge  quitar del catálogo las cintas marcadas como eliminadas y terminar
                   (en mayúsculas o minúsculas; solo como único argumento)
  -h, --help       mostrar este texto y terminar
  -v, --version    mostrar la versión y terminar

Sin ventana, para scripts (los recuentos van a la salida estándar; el estado no es
0 si el catálogo no se cambió como se pidió):
  --import ARCHIVO añadir de una vez las cintas de una lista (.csv, .txt, .ods, .xlsx),
                   con sus columnas reconocidas por su nombre
  --delimiter D    comma, semicolon, tab o pipe (si no, se deduce del archivo)
  --encoding E     utf-8 o windows-1252 (si no, se deduce del archivo)
  --duplicates S   para un n.º de índice ya existente: skip (predeterminado), update o add
  --sheet N        la hoja de una hoja de cálculo, desde 1 (la primera por defecto)
  --skip-problem-lines  omitir las líneas con una celda que no se puede leer
                   (si no, se importan con ese campo vacío)
  --export ARCHIVO escribir las cintas vigentes por orden de n.º de índice con las columnas
                   elegidas la última vez en Exportar informe; .csv, .txt o .html según el nombre
  --backup ARCHIVO guardar una copia del catálogo en ARCHIVO (un archivo .tar.gz); el
                   estado solo es 0 si la copia se volvió a leer y se comprobó
  --restore ARCHIVO sustituir el catálogo por la copia de ARCHIVO, guardando antes
                   el actual en la carpeta de copias; se rechaza mientras el
                   catálogo está abierto en una ventana
</translation>
    </message>
    <message>
        <source>only one of --import, --export, --backup and --restore can be asked for at once.</source>
        <translation>solo se puede pedir una de --import, --export, --backup y --restore a la vez.</translation>
    </message>
    <message>
        <source>--backup and --restore take no other arguments.</source>
        <translation>--backup y --restore no admiten otros argumentos.</translation>
    </message>
    <message>
        <source>--backup and --restore take no options of the import.</source>
        <translation>--backup y --restore no admiten opciones de la importación.</translation>
    </message>
    <message>
        <source>--backup and --restore need the name of a file.</source>
        <translation>--backup y --restore necesitan el nombre de un archivo.</translation>
    </message>
</context>
<context>
    <name>DbErrorBox</name>
    <message>
        <source><byte value="xd"/>
Error #</source>
        <translation><byte value="xd"/>
Error n.º </translation>
    </message>
    <message>
        <source> = </source>
        <translation> = </translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de la base de datos</translation>
    </message>
    <message>
        <source>The change is kept: it is finished when the catalogue is next opened.</source>
        <translation>El cambio se conserva: se completará la próxima vez que se abra el catálogo.</translation>
    </message>
    <message>
        <source>The change was not made: it is taken back when the catalogue is next opened.</source>
        <translation>El cambio no se ha hecho: se deshará la próxima vez que se abra el catálogo.</translation>
    </message>
</context>
<context>
    <name>DeletedTapesWindow</name>
    <message>
        <source>Tapes Marked as Deleted</source>
        <translation>Cintas marcadas como eliminadas</translation>
    </message>
    <message>
        <source>Tapes marked as deleted</source>
        <translation>Cintas marcadas como eliminadas</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Undelete</source>
        <translation>&amp;Recuperar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Item </source>
        <translation>Elemento </translation>
    </message>
    <message>
        <source>, Key </source>
        <translation>, clave </translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>Filter by Index#, Label or comments</source>
        <translation>Filtrar por n.º de índice, rótulo o comentarios</translation>
    </message>
</context>
<context>
    <name>DelimitedReader</name>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>El archivo ocupa más de %1 MB.</translation>
    </message>
    <message>
        <source>Line %1 has more than %2 columns.</source>
        <translation>La línea %1 tiene más de %2 columnas.</translation>
    </message>
    <message>
        <source>Line %1 has a cell longer than %2 characters.</source>
        <translation>La línea %1 tiene una celda de más de %2 caracteres.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>No se puede leer el archivo: %1</translation>
    </message>
</context>
<context>
    <name>DescriptionDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valores predeterminados</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>EntryWidgets</name>
    <message>
        <source>1 7/8 ips</source>
        <translation>1 7/8 ips</translation>
    </message>
    <message>
        <source>3 3/4 ips</source>
        <translation>3 3/4 ips</translation>
    </message>
    <message>
        <source>7 1/2 ips</source>
        <translation>7 1/2 ips</translation>
    </message>
    <message>
        <source>15 ips</source>
        <translation>15 ips</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otra</translation>
    </message>
    <message>
        <source>15/16 ips</source>
        <translation>15/16 ips</translation>
    </message>
    <message>
        <source>10&quot;</source>
        <translation>10&quot;</translation>
    </message>
    <message>
        <source>7&quot;</source>
        <translation>7&quot;</translation>
    </message>
    <message>
        <source>5&quot;</source>
        <translation>5&quot;</translation>
    </message>
    <message>
        <source>Half Track Mono</source>
        <translation>Media pista mono</translation>
    </message>
    <message>
        <source>Half Track Stereo</source>
        <translation>Media pista estéreo</translation>
    </message>
    <message>
        <source>Quarter Track Mono</source>
        <translation>Cuarto de pista mono</translation>
    </message>
    <message>
        <source>Quarter Track Stereo</source>
        <translation>Cuarto de pista estéreo</translation>
    </message>
    <message>
        <source>Quarter Track Quad</source>
        <translation>Cuarto de pista cuadrafónico</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bueno</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Deficiente</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Malo</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export Report File</source>
        <translation>Exportar archivo de informe</translation>
    </message>
    <message>
        <source>Export records from the last search operation to the specified output file type.  </source>
        <translation>Exporta las fichas de la última búsqueda al tipo de archivo elegido.  </translation>
    </message>
    <message>
        <source>The order of the records in the output file is based on the sort order of the the columns in the List View.</source>
        <translation>Las fichas aparecen en el archivo en el orden de las columnas de la lista.</translation>
    </message>
    <message>
        <source>Export Fields:</source>
        <translation>Campos que exportar:</translation>
    </message>
    <message>
        <source>Export File Format:</source>
        <translation>Formato del archivo:</translation>
    </message>
    <message>
        <source>Comma Delimited (CSV)</source>
        <translation>Separado por comas (CSV)</translation>
    </message>
    <message>
        <source>TAB Delimited (TXT)</source>
        <translation>Separado por tabuladores (TXT)</translation>
    </message>
    <message>
        <source>HTML Table (HTML)</source>
        <translation>Tabla HTML (HTML)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Index#</source>
        <translation>N.º de índice</translation>
    </message>
    <message>
        <source>Reel Size</source>
        <translation>Tamaño de bobina</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Track Format</source>
        <translation>Formato de pistas</translation>
    </message>
    <message>
        <source>Recording Source</source>
        <translation>Fuente de grabación</translation>
    </message>
    <message>
        <source>Audio Quality</source>
        <translation>Calidad de audio</translation>
    </message>
    <message>
        <source>Tape Condition</source>
        <translation>Estado de la cinta</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>With picture thumbnails</source>
        <translation>Con miniaturas de las imágenes</translation>
    </message>
</context>
<context>
    <name>ExportSupport</name>
    <message>
        <source>Error #</source>
        <translation>Error n.º </translation>
    </message>
    <message>
        <source>Error writing export file.</source>
        <translation>Error al escribir el archivo de exportación.</translation>
    </message>
    <message>
        <source>Error opening export file.</source>
        <translation>Error al abrir el archivo de exportación.</translation>
    </message>
</context>
<context>
    <name>FileLayer</name>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a folder, a pipe or a device)</source>
        <translation>%1 no es un archivo normal (una carpeta, una tubería o un dispositivo)</translation>
    </message>
    <message>
        <source>%1 is larger than a file of its kind can be</source>
        <translation>%1 es más grande de lo que puede ser un archivo de su tipo</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 no se puede leer: %2</translation>
    </message>
</context>
<context>
    <name>GradeDescriptionsDialog</name>
    <message>
        <source>Condition/Quality Ratings</source>
        <translation>Valoraciones de estado y calidad</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bueno</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Deficiente</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Malo</translation>
    </message>
</context>
<context>
    <name>HtmlStylePresets</name>
    <message>
        <source>Error in RemovePresets</source>
        <translation>Error en RemovePresets</translation>
    </message>
    <message>
        <source>9:Subscript out of range</source>
        <translation>9: Subíndice fuera del intervalo</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import - %1</source>
        <translation>Importar - %1</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>&amp;Hoja:</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>Windows-1252</source>
        <translation>Windows-1252</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Punto y coma</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Vertical bar (|)</source>
        <translation>Barra vertical (|)</translation>
    </message>
    <message>
        <source>First line holds the column names</source>
        <translation>Primera línea con nombres de columna</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>&amp;Codificación:</translation>
    </message>
    <message>
        <source>&amp;Delimiter:</source>
        <translation>&amp;Delimitador:</translation>
    </message>
    <message>
        <source>Preview of the file</source>
        <translation>Vista previa del archivo</translation>
    </message>
    <message>
        <source>Problems found</source>
        <translation>Problemas encontrados</translation>
    </message>
    <message>
        <source>Skip those lines</source>
        <translation>Omitir esas líneas</translation>
    </message>
    <message>
        <source>Update the tape already there</source>
        <translation>Actualizar la cinta existente</translation>
    </message>
    <message>
        <source>Add them anyway</source>
        <translation>Añadirlas de todos modos</translation>
    </message>
    <message>
        <source>Index# already &amp;there:</source>
        <translation>N.º de índice ya e&amp;xistente:</translation>
    </message>
    <message>
        <source>&amp;Import lines with problems, leaving those fields empty</source>
        <translation>&amp;Importar líneas con problemas, campos vacíos</translation>
    </message>
    <message>
        <source>&amp;Store characters the catalogue lacks in their nearest form</source>
        <translation>&amp;Guardar los caracteres que el catálogo no admite en su forma más parecida</translation>
    </message>
    <message>
        <source>Tapes imported</source>
        <translation>Cintas importadas</translation>
    </message>
    <message>
        <source>Save &amp;Lines Not Imported...</source>
        <translation>Guardar las líneas &amp;no importadas...</translation>
    </message>
    <message>
        <source>&amp;Add Tapes</source>
        <translation>&amp;Añadir las cintas</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Des&amp;hacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Field of column %1, &quot;%2&quot;</source>
        <translation>Campo de la columna %1, «%2»</translation>
    </message>
    <message>
        <source>Field of column %1</source>
        <translation>Campo de la columna %1</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>1 tape will be added</source>
        <translation>Se añadirá 1 cinta</translation>
    </message>
    <message>
        <source>%1 tapes will be added</source>
        <translation>Se añadirán %1 cintas</translation>
    </message>
    <message>
        <source>1 tape will be updated</source>
        <translation>Se actualizará 1 cinta</translation>
    </message>
    <message>
        <source>%1 tapes will be updated</source>
        <translation>Se actualizarán %1 cintas</translation>
    </message>
    <message>
        <source>1 line will be skipped</source>
        <translation>Se omitirá 1 línea</translation>
    </message>
    <message>
        <source>%1 lines will be skipped</source>
        <translation>Se omitirán %1 líneas</translation>
    </message>
    <message>
        <source>1 line has problems.</source>
        <translation>1 línea tiene problemas.</translation>
    </message>
    <message>
        <source>%1 lines have problems.</source>
        <translation>%1 líneas tienen problemas.</translation>
    </message>
    <message>
        <source>%1 lines name an Index# already in the catalogue, %2 one that comes earlier in the file.</source>
        <translation>%1 líneas tienen un n.º de índice que ya está en el catálogo, %2 uno que aparece antes en el archivo.</translation>
    </message>
    <message>
        <source>%1 lines hold characters the catalogue cannot store; their nearest forms: %2</source>
        <translation>%1 líneas contienen caracteres que el catálogo no puede guardar; sus formas más parecidas: %2</translation>
    </message>
    <message>
        <source>Line %1, column %2 (&quot;%3&quot;): %4</source>
        <translation>Línea %1, columna %2 («%3»): %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... y %1 más.</translation>
    </message>
    <message>
        <source> - not imported</source>
        <translation> - no importadas</translation>
    </message>
    <message>
        <source>Comma-delimited (csv)</source>
        <translation>Separado por comas (csv)</translation>
    </message>
    <message>
        <source>1 tape was added.</source>
        <translation>Se añadió 1 cinta.</translation>
    </message>
    <message>
        <source>%1 tapes were added.</source>
        <translation>Se añadieron %1 cintas.</translation>
    </message>
    <message>
        <source>1 tape was updated.</source>
        <translation>Se actualizó 1 cinta.</translation>
    </message>
    <message>
        <source>%1 tapes were updated.</source>
        <translation>Se actualizaron %1 cintas.</translation>
    </message>
    <message>
        <source>The import was stopped: %1</source>
        <translation>Se detuvo la importación: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The import was taken back.</source>
        <translation>Se deshizo la importación.</translation>
    </message>
    <message>
        <source>The import could not be taken back.</source>
        <translation>No se pudo deshacer la importación.</translation>
    </message>
    <message>
        <source>The import is kept and is finished when the catalogue is next opened: %1</source>
        <translation>La importación se conserva y se completará la próxima vez que se abra el catálogo: %1</translation>
    </message>
    <message>
        <source>The import is taken back when the catalogue is next opened.</source>
        <translation>La importación se deshará la próxima vez que se abra el catálogo.</translation>
    </message>
</context>
<context>
    <name>ImportSession</name>
    <message>
        <source>The sheet cannot be read out: %1</source>
        <translation>No se puede leer la hoja: %1</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>El archivo ocupa más de %1 MB.</translation>
    </message>
    <message>
        <source>Choose a column for Index# or for Label: a tape needs at least one of them.</source>
        <translation>Elija una columna para el n.º de índice o para el rótulo: una cinta necesita al menos uno de los dos.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 no se puede escribir: %2</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 no se puede leer: %2</translation>
    </message>
    <message>
        <source>%1 is not a file that can be imported (a folder, pipe or device).</source>
        <translation>%1 no es un archivo que se pueda importar (una carpeta, una tubería o un dispositivo).</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>No se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>El archivo ocupa más de %1 MB.</translation>
    </message>
</context>
<context>
    <name>InstanceFolder</name>
    <message>
        <source>no private folder can be made in %1: %2</source>
        <translation>no se puede crear una carpeta privada en %1: %2</translation>
    </message>
    <message>
        <source>the folder made in %1 is not private</source>
        <translation>la carpeta creada en %1 no es privada</translation>
    </message>
</context>
<context>
    <name>JobProgressDialog</name>
    <message>
        <source>Printing or Searching</source>
        <translation>Impresión o búsqueda</translation>
    </message>
    <message>
        <source>Searching or Printing...</source>
        <translation>Buscando o imprimiendo...</translation>
    </message>
    <message>
        <source>Printing Page # or # documents found</source>
        <translation>Imprimiendo la página # o # documentos encontrados</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Searching database...</source>
        <translation>Buscando en la base de datos...</translation>
    </message>
</context>
<context>
    <name>LabelDialogs</name>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Spread across</source>
        <translation>Repartido a lo ancho</translation>
    </message>
</context>
<context>
    <name>LabelFile</name>
    <message>
        <source>The value of &quot;%1&quot; is not a number from %2 to %3.</source>
        <translation>El valor de «%1» no es un número de %2 a %3.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not a whole number.</source>
        <translation>El valor de «%1» no es un número entero.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not true or false.</source>
        <translation>El valor de «%1» no es true ni false.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not a text of at most %2 characters.</source>
        <translation>El valor de «%1» no es un texto de %2 caracteres como máximo.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not known: %2</source>
        <translation>El valor de «%1» es desconocido: %2</translation>
    </message>
    <message>
        <source>A label size is not a pair of numbers.</source>
        <translation>Un tamaño de etiqueta no es un par de números.</translation>
    </message>
    <message>
        <source>A label size is out of range.</source>
        <translation>Un tamaño de etiqueta está fuera del intervalo.</translation>
    </message>
    <message>
        <source>The paper &quot;%1&quot; is not A4 or Letter.</source>
        <translation>El papel «%1» no es A4 ni Carta.</translation>
    </message>
    <message>
        <source>A sheet has no name.</source>
        <translation>Una hoja no tiene nombre.</translation>
    </message>
    <message>
        <source>A layout has no name.</source>
        <translation>Un diseño no tiene nombre.</translation>
    </message>
    <message>
        <source>A layout has more than %1 fields.</source>
        <translation>Un diseño tiene más de %1 campos.</translation>
    </message>
    <message>
        <source>It is not a valid JSON file (%1 at byte %2).</source>
        <translation>No es un archivo JSON válido (%1 en el byte %2).</translation>
    </message>
    <message>
        <source>It holds no settings object.</source>
        <translation>No contiene ningún objeto de ajustes.</translation>
    </message>
    <message>
        <source>It was written in format %1, which this version does not read.</source>
        <translation>Se escribió en el formato %1, que esta versión no lee.</translation>
    </message>
    <message>
        <source>It has more than %1 sheets.</source>
        <translation>Tiene más de %1 hojas.</translation>
    </message>
    <message>
        <source>It has more than %1 layouts.</source>
        <translation>Tiene más de %1 diseños.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>It is larger than a label layouts file can be.</source>
        <translation>Es más grande de lo que puede ser un archivo de diseños de etiquetas.</translation>
    </message>
    <message>
        <source>The label layouts file could not be read:<byte value="xd"/>
%1<byte value="xd"/>
%2<byte value="xd"/>
The built-in layouts are used; the file is kept as &quot;%3&quot; when the layouts are next saved.</source>
        <translation>No se pudo leer el archivo de diseños de etiquetas:<byte value="xd"/>
%1<byte value="xd"/>
%2<byte value="xd"/>
Se usan los diseños incorporados; el archivo se conservará como «%3» la próxima vez que se guarden los diseños.</translation>
    </message>
    <message>
        <source>The label layouts could not be saved to &quot;%1&quot;:<byte value="xd"/>
%2</source>
        <translation>No se pudieron guardar los diseños de etiquetas en «%1»:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The damaged label layouts file could not be kept as &quot;%1&quot;:<byte value="xd"/>
%2</source>
        <translation>No se pudo conservar el archivo dañado de diseños de etiquetas como «%1»:<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>LabelGeometry</name>
    <message>
        <source>A4 plain paper</source>
        <translation>Papel normal A4</translation>
    </message>
    <message>
        <source>Letter plain paper</source>
        <translation>Papel normal Carta</translation>
    </message>
    <message>
        <source>A4, 3 x 7 labels of 63.5 x 38.1 mm</source>
        <translation>A4, 3 x 7 etiquetas de 63,5 x 38,1 mm</translation>
    </message>
    <message>
        <source>A4, 2 x 7 labels of 99.1 x 38.1 mm</source>
        <translation>A4, 2 x 7 etiquetas de 99,1 x 38,1 mm</translation>
    </message>
    <message>
        <source>A4, 4 x 5 round labels of 40 mm</source>
        <translation>A4, 4 x 5 etiquetas redondas de 40 mm</translation>
    </message>
    <message>
        <source>Letter, 3 x 10 labels of 2 5/8 x 1 in</source>
        <translation>Carta, 3 x 10 etiquetas de 2 5/8 x 1 pulg.</translation>
    </message>
    <message>
        <source>Letter, 2 x 5 labels of 4 x 2 in</source>
        <translation>Carta, 2 x 5 etiquetas de 4 x 2 pulg.</translation>
    </message>
    <message>
        <source>A size of the labels or the sheet is out of range.</source>
        <translation>Un tamaño de las etiquetas o de la hoja está fuera del intervalo.</translation>
    </message>
    <message>
        <source>A sheet holds 1 to %1 labels across and 1 to %2 down.</source>
        <translation>Una hoja tiene de 1 a %1 etiquetas a lo ancho y de 1 a %2 a lo alto.</translation>
    </message>
    <message>
        <source>The label has no size.</source>
        <translation>La etiqueta no tiene tamaño.</translation>
    </message>
    <message>
        <source>The labels do not fit on the sheet: labels of %1 x %2 mm, paper of %3 x %4 mm.</source>
        <translation>Las etiquetas no caben en la hoja: etiquetas de %1 x %2 mm, papel de %3 x %4 mm.</translation>
    </message>
</context>
<context>
    <name>LabelLayout</name>
    <message>
        <source>Index#</source>
        <translation>N.º de índice</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Reel Size</source>
        <translation>Tamaño de bobina</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Track Format</source>
        <translation>Formato de pistas</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Tape Condition</source>
        <translation>Estado de la cinta</translation>
    </message>
    <message>
        <source>Audio Quality</source>
        <translation>Calidad de audio</translation>
    </message>
    <message>
        <source>Comments (track list)</source>
        <translation>Comentarios (lista de pistas)</translation>
    </message>
    <message>
        <source>Spine strip</source>
        <translation>Tira del lomo</translation>
    </message>
    <message>
        <source>Front card</source>
        <translation>Tarjeta frontal</translation>
    </message>
    <message>
        <source>Reel hub label</source>
        <translation>Etiqueta del buje de la bobina</translation>
    </message>
    <message>
        <source>5&quot; box</source>
        <translation>Caja de 5&quot;</translation>
    </message>
    <message>
        <source>7&quot; box</source>
        <translation>Caja de 7&quot;</translation>
    </message>
    <message>
        <source>10½&quot; box</source>
        <translation>Caja de 10½&quot;</translation>
    </message>
    <message>
        <source>Spine</source>
        <translation>Lomo</translation>
    </message>
    <message>
        <source>Reel hub</source>
        <translation>Buje de la bobina</translation>
    </message>
    <message>
        <source> ft</source>
        <translation> pies</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
</context>
<context>
    <name>LabelLayoutDialog</name>
    <message>
        <source>Label Layout</source>
        <translation>Diseño de etiqueta</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Campos</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Same line</source>
        <translation>Misma línea</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>&amp;Add Field</source>
        <translation>&amp;Añadir campo</translation>
    </message>
    <message>
        <source>&amp;Remove Field</source>
        <translation>&amp;Quitar campo</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>S&amp;ubir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Ba&amp;jar</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Shrink texts to at &amp;least:</source>
        <translation>Reducir los textos hasta al m&amp;enos:</translation>
    </message>
    <message>
        <source>&amp;Edge inside the label:</source>
        <translation>&amp;Margen dentro de la etiqueta:</translation>
    </message>
    <message>
        <source>&amp;Centre the texts from top to bottom</source>
        <translation>&amp;Centrar los textos de arriba abajo</translation>
    </message>
    <message>
        <source>Size in points</source>
        <translation>Tamaño en puntos</translation>
    </message>
    <message>
        <source>The layout needs a name.</source>
        <translation>El diseño necesita un nombre.</translation>
    </message>
    <message>
        <source>There is already a layout named &quot;%1&quot;.</source>
        <translation>Ya existe un diseño llamado «%1».</translation>
    </message>
</context>
<context>
    <name>LabelSampleView</name>
    <message>
        <source>Sample label</source>
        <translation>Etiqueta de muestra</translation>
    </message>
    <message>
        <source>Some text is shortened to fit</source>
        <translation>Algunos textos se acortan para que quepan</translation>
    </message>
</context>
<context>
    <name>LabelsWindow</name>
    <message>
        <source>Choose a layout and a sheet.</source>
        <translation>Elija un diseño y una hoja.</translation>
    </message>
    <message>
        <source>There are no tapes to label.</source>
        <translation>No hay cintas que etiquetar.</translation>
    </message>
    <message>
        <source>1 label</source>
        <translation>1 etiqueta</translation>
    </message>
    <message>
        <source>%1 labels</source>
        <translation>%1 etiquetas</translation>
    </message>
    <message>
        <source>1 sheet</source>
        <translation>1 hoja</translation>
    </message>
    <message>
        <source>%1 sheets</source>
        <translation>%1 hojas</translation>
    </message>
    <message>
        <source>Print Labels</source>
        <translation>Imprimir etiquetas</translation>
    </message>
    <message>
        <source>Tapes</source>
        <translation>Cintas</translation>
    </message>
    <message>
        <source>The &amp;selected tape</source>
        <translation>La cinta &amp;seleccionada</translation>
    </message>
    <message>
        <source>All &amp;listed tapes (%1)</source>
        <translation>&amp;Todas las cintas de la lista (%1)</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>T&amp;ipo:</translation>
    </message>
    <message>
        <source>&amp;Box:</source>
        <translation>&amp;Caja:</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Label &amp;width:</source>
        <translation>&amp;Ancho de la etiqueta:</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nuevo...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>New layout</source>
        <translation>Nuevo diseño</translation>
    </message>
    <message>
        <source>Edit layout</source>
        <translation>Editar el diseño</translation>
    </message>
    <message>
        <source>Delete layout</source>
        <translation>Eliminar el diseño</translation>
    </message>
    <message>
        <source>La&amp;yout:</source>
        <translation>&amp;Diseño:</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Hoja</translation>
    </message>
    <message>
        <source>Ed&amp;it...</source>
        <translation>Edita&amp;r...</translation>
    </message>
    <message>
        <source>New sheet</source>
        <translation>Nueva hoja</translation>
    </message>
    <message>
        <source>Edit sheet</source>
        <translation>Editar la hoja</translation>
    </message>
    <message>
        <source>Delete sheet</source>
        <translation>Eliminar la hoja</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>&amp;Hoja:</translation>
    </message>
    <message>
        <source>S&amp;tart at label:</source>
        <translation>Empezar en la eti&amp;queta:</translation>
    </message>
    <message>
        <source>&amp;Cutting lines round the labels</source>
        <translation>Líneas de c&amp;orte alrededor de las etiquetas</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Vista previa...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Im&amp;primir</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Guardar como PD&amp;F...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Label of the tape</source>
        <translation>Etiqueta de la cinta</translation>
    </message>
    <message>
        <source>Side A<byte value="xd"/>
1. First track<byte value="xd"/>
2. Second track</source>
        <translation>Cara A<byte value="xd"/>
1. Primera pista<byte value="xd"/>
2. Segunda pista</translation>
    </message>
    <message>
        <source>row %1, column %2 of %3 x %4</source>
        <translation>fila %1, columna %2 de %3 x %4</translation>
    </message>
    <message>
        <source> on </source>
        <translation> en </translation>
    </message>
    <message>
        <source>, the paper turned sideways</source>
        <translation>, el papel en horizontal</translation>
    </message>
    <message>
        <source>There is no layout for this kind of label; make one with New.</source>
        <translation>No hay ningún diseño para este tipo de etiqueta; cree uno con Nuevo.</translation>
    </message>
    <message>
        <source>The labels could not be printed.</source>
        <translation>No se pudieron imprimir las etiquetas.</translation>
    </message>
    <message>
        <source>The labels could not be written to the PDF file.<byte value="xd"/>
</source>
        <translation>No se pudieron escribir las etiquetas en el archivo PDF.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>New layout %1</source>
        <translation>Nuevo diseño %1</translation>
    </message>
    <message>
        <source>Delete the layout &quot;%1&quot;?</source>
        <translation>¿Eliminar el diseño «%1»?</translation>
    </message>
    <message>
        <source>New sheet %1</source>
        <translation>Nueva hoja %1</translation>
    </message>
    <message>
        <source>Delete the sheet &quot;%1&quot;?</source>
        <translation>¿Eliminar la hoja «%1»?</translation>
    </message>
    <message>
        <source>Label hei&amp;ght:</source>
        <translation>A&amp;lto de la etiqueta:</translation>
    </message>
    <message>
        <source>Vondle - Tape Labels (%1)</source>
        <translation>Vondle - Etiquetas de cintas (%1)</translation>
    </message>
</context>
<context>
    <name>LimitedEdits</name>
    <message>
        <source>The catalogue cannot store the character &quot;%1&quot; (U+%2).</source>
        <translation>El catálogo no puede guardar el carácter «%1» (U+%2).</translation>
    </message>
    <message>
        <source>The pasted text was cut: %1 of its %2 characters fit, %3 were left out.</source>
        <translation>Se recortó el texto pegado: caben %1 de sus %2 caracteres, se omitieron %3.</translation>
    </message>
</context>
<context>
    <name>ListRows</name>
    <message>
        <source>Index#</source>
        <translation>N.º de índice</translation>
    </message>
    <message>
        <source>Reel</source>
        <translation>Bobina</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Index #</source>
        <translation>N.º de índice</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>0% Fragmented</source>
        <translation>0 % fragmentado</translation>
    </message>
    <message>
        <source>% Fragmented</source>
        <translation> % fragmentado</translation>
    </message>
    <message>
        <source>%1K</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source> tape </source>
        <translation> cinta </translation>
    </message>
    <message>
        <source> tapes </source>
        <translation> cintas </translation>
    </message>
    <message>
        <source>found</source>
        <translation>encontradas</translation>
    </message>
    <message>
        <source>Item </source>
        <translation>Elemento </translation>
    </message>
    <message>
        <source>, Key </source>
        <translation>, clave </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>Export &amp;Report...</source>
        <translation>Exportar &amp;informe...</translation>
    </message>
    <message>
        <source>&amp;Print Report...</source>
        <translation>Im&amp;primir informe...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Tapes</source>
        <translation>&amp;Cintas</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Añadir...</translation>
    </message>
    <message>
        <source>&amp;View...</source>
        <translation>&amp;Ver...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Undelete...</source>
        <translation>&amp;Recuperar...</translation>
    </message>
    <message>
        <source>&amp;Search...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <source>&amp;Load All Records</source>
        <translation>Car&amp;gar todas las fichas</translation>
    </message>
    <message>
        <source>T&amp;ools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Tool &amp;Options...</source>
        <translation>&amp;Opciones de herramientas...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Help on Vondle...</source>
        <translation>Ayuda de Vondle...</translation>
    </message>
    <message>
        <source>&amp;About Vondle...</source>
        <translation>&amp;Acerca de Vondle...</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Aña&amp;dir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Load All</source>
        <translation>Cargar &amp;todo</translation>
    </message>
    <message>
        <source>Tapes</source>
        <translation>Cintas</translation>
    </message>
    <message>
        <source>Item Info ( * = modified since last purge)</source>
        <translation>Elemento ( * = modificado desde la última purga)</translation>
    </message>
    <message>
        <source>Record Count (Non Deleted / Total)</source>
        <translation>Número de fichas (no eliminadas / total)</translation>
    </message>
    <message>
        <source>Database Size in KBytes</source>
        <translation>Tamaño de la base de datos en KB</translation>
    </message>
    <message>
        <source>Database Fragmentation</source>
        <translation>Fragmentación de la base de datos</translation>
    </message>
    <message>
        <source>Search Status</source>
        <translation>Estado de la búsqueda</translation>
    </message>
    <message>
        <source>Vondle - </source>
        <translation>Vondle - </translation>
    </message>
    <message>
        <source>Reel Report.</source>
        <translation>Informe de cintas.</translation>
    </message>
    <message>
        <source>Export File (</source>
        <translation>Archivo de exportación (</translation>
    </message>
    <message>
        <source>Tool Error</source>
        <translation>Error de herramienta</translation>
    </message>
    <message>
        <source>Error Launching tool:</source>
        <translation>Error al iniciar la herramienta:</translation>
    </message>
    <message>
        <source>Error #</source>
        <translation>Error n.º </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>Impor&amp;tar...</translation>
    </message>
    <message>
        <source>&amp;Undo Import</source>
        <translation>Des&amp;hacer importación</translation>
    </message>
    <message>
        <source>&amp;Back Up Catalogue...</source>
        <translation>&amp;Copia de seguridad del catálogo...</translation>
    </message>
    <message>
        <source>Re&amp;store Catalogue...</source>
        <translation>&amp;Restaurar catálogo...</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>Es&amp;tadísticas...</translation>
    </message>
    <message>
        <source>Tape Lists</source>
        <translation>Listas de cintas</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Vondle Backup %1.tar.gz</source>
        <translation>Copia de seguridad de Vondle %1.tar.gz</translation>
    </message>
    <message>
        <source>Vondle Backup</source>
        <translation>Copia de seguridad de Vondle</translation>
    </message>
    <message>
        <source>Backing up the catalogue...</source>
        <translation>Haciendo copia de seguridad del catálogo...</translation>
    </message>
    <message>
        <source>The catalogue was backed up to %1.</source>
        <translation>Se hizo copia de seguridad del catálogo en %1.</translation>
    </message>
    <message>
        <source>The backup failed: %1</source>
        <translation>Falló la copia de seguridad: %1</translation>
    </message>
    <message>
        <source>The catalogue was not changed.</source>
        <translation>El catálogo no se ha modificado.</translation>
    </message>
    <message>
        <source>Checking the backup...</source>
        <translation>Comprobando la copia de seguridad...</translation>
    </message>
    <message>
        <source>The backup cannot be restored: %1</source>
        <translation>No se puede restaurar la copia de seguridad: %1</translation>
    </message>
    <message>
        <source>Replace the catalogue with the backup of %1 (1 tape)?</source>
        <translation>¿Reemplazar el catálogo por la copia de seguridad del %1 (1 cinta)?</translation>
    </message>
    <message>
        <source>Replace the catalogue with the backup of %1 (%2 tapes)?</source>
        <translation>¿Reemplazar el catálogo por la copia de seguridad del %1 (%2 cintas)?</translation>
    </message>
    <message>
        <source>The current catalogue is first saved in the backups folder.</source>
        <translation>El catálogo actual se guarda primero en la carpeta de copias de seguridad.</translation>
    </message>
    <message>
        <source>Restore Catalogue</source>
        <translation>Restaurar catálogo</translation>
    </message>
    <message>
        <source>The current catalogue cannot be saved first: %1</source>
        <translation>No se puede guardar antes el catálogo actual: %1</translation>
    </message>
    <message>
        <source>The catalogue was restored (1 tape).</source>
        <translation>Se restauró el catálogo (1 cinta).</translation>
    </message>
    <message>
        <source>The catalogue was restored (%1 tapes).</source>
        <translation>Se restauró el catálogo (%1 cintas).</translation>
    </message>
    <message>
        <source>Filter by Index#, Label or comments (Ctrl+F)</source>
        <translation>Filtrar por n.º de índice, rótulo o comentarios (Ctrl+F)</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Print La&amp;bels...</source>
        <translation>Imprimir eti&amp;quetas...</translation>
    </message>
    <message>
        <source>No tapes yet. Press Add (Ctrl+A) to catalogue the first one.</source>
        <translation>Todavía no hay cintas. Pulse Añadir (Ctrl+A) para catalogar la primera.</translation>
    </message>
    <message>
        <source>No tapes match the filter.</source>
        <translation>Ninguna cinta coincide con el filtro.</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Bul&amp;k Edit...</source>
        <translation>Edición &amp;múltiple...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importación</translation>
    </message>
    <message>
        <source>Edit of %1</source>
        <translation>Edición de %1</translation>
    </message>
    <message>
        <source>Add of 1 tape</source>
        <translation>Adición de 1 cinta</translation>
    </message>
    <message>
        <source>Add of %1 tapes</source>
        <translation>Adición de %1 cintas</translation>
    </message>
    <message>
        <source>Delete of 1 tape</source>
        <translation>Eliminación de 1 cinta</translation>
    </message>
    <message>
        <source>Delete of %1 tapes</source>
        <translation>Eliminación de %1 cintas</translation>
    </message>
    <message>
        <source>Bulk Edit</source>
        <translation>Edición múltiple</translation>
    </message>
    <message>
        <source>Change the checked fields of 1 tape?</source>
        <translation>¿Cambiar los campos marcados de 1 cinta?</translation>
    </message>
    <message>
        <source>Change the checked fields of %1 tapes?</source>
        <translation>¿Cambiar los campos marcados de %1 cintas?</translation>
    </message>
    <message>
        <source>Bulk Edit of 1 tape</source>
        <translation>Edición múltiple de 1 cinta</translation>
    </message>
    <message>
        <source>Bulk Edit of %1 tapes</source>
        <translation>Edición múltiple de %1 cintas</translation>
    </message>
    <message>
        <source>The comments of 1 tape had no room for all of the text; it was cut.</source>
        <translation>Los comentarios de 1 cinta no tenían sitio para todo el texto; se recortó.</translation>
    </message>
    <message>
        <source>The comments of %1 tapes had no room for all of the text; it was cut.</source>
        <translation>Los comentarios de %1 cintas no tenían sitio para todo el texto; se recortó.</translation>
    </message>
    <message>
        <source>Undelete of 1 tape</source>
        <translation>Recuperación de 1 cinta</translation>
    </message>
    <message>
        <source>Undelete of %1 tapes</source>
        <translation>Recuperación de %1 cintas</translation>
    </message>
    <message>
        <source>A restore of the catalogue was interrupted; it has now been finished.</source>
        <translation>Se interrumpió una restauración del catálogo; ya se ha completado.</translation>
    </message>
    <message>
        <source>A restore of the catalogue was interrupted; the catalogue is as it was before it.</source>
        <translation>Se interrumpió una restauración del catálogo; el catálogo está como antes de ella.</translation>
    </message>
    <message>
        <source>A restore of the catalogue was interrupted and cannot be finished: %1</source>
        <translation>Se interrumpió una restauración del catálogo y no se puede completar: %1</translation>
    </message>
    <message>
        <source>The catalogue is not opened, so that none of its files is lost.</source>
        <translation>El catálogo no se abre, para que no se pierda ninguno de sus archivos.</translation>
    </message>
    <message>
        <source>Export S&amp;elected...</source>
        <translation>Exportar se&amp;lección...</translation>
    </message>
    <message>
        <source>Print Se&amp;lected...</source>
        <translation>Imprimir s&amp;elección...</translation>
    </message>
    <message>
        <source>Selected Reels.</source>
        <translation>Cintas seleccionadas.</translation>
    </message>
    <message>
        <source>Printing 1 tape</source>
        <translation>Imprimiendo 1 cinta</translation>
    </message>
    <message>
        <source>Printing %1 tapes</source>
        <translation>Imprimiendo %1 cintas</translation>
    </message>
    <message>
        <source>Vondle - 1 tape</source>
        <translation>Vondle - 1 cinta</translation>
    </message>
    <message>
        <source>Vondle - %1 tapes</source>
        <translation>Vondle - %1 cintas</translation>
    </message>
    <message>
        <source>Saved Sea&amp;rches</source>
        <translation>Búsquedas guar&amp;dadas</translation>
    </message>
    <message>
        <source>These files could not be read:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
The defaults are used in their place, and the files are left as they are.</source>
        <translation>No se pudieron leer estos archivos:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Se usan los valores predeterminados en su lugar y los archivos se dejan como están.</translation>
    </message>
    <message>
        <source>The catalogue is open in a window of Vondle, so it was not purged.<byte value="xd"/>
Close that window, then purge again.</source>
        <translation>El catálogo está abierto en una ventana de Vondle, por lo que no se ha depurado.<byte value="xd"/>
Cierre esa ventana y vuelva a depurar.</translation>
    </message>
    <message>
        <source>Vondle cannot make sure that it runs only once: %1</source>
        <translation>Vondle no puede asegurarse de ejecutarse una sola vez: %1</translation>
    </message>
    <message>
        <source>It ends, so that two copies never change the catalogue at once.</source>
        <translation>Se cierra para que nunca dos copias cambien el catálogo a la vez.</translation>
    </message>
    <message>
        <source>Vondle</source>
        <translation>Vondle</translation>
    </message>
    <message>
        <source>No tapes match the saved search &quot;%1&quot;.</source>
        <translation>Ninguna cinta coincide con la búsqueda guardada «%1».</translation>
    </message>
    <message>
        <source>The automatic backup into %1 failed: %2</source>
        <translation>La copia de seguridad automática en %1 ha fallado: %2</translation>
    </message>
    <message>
        <source>Vondle closes all the same; the catalogue itself is not changed, and the next close tries again.</source>
        <translation>Vondle se cierra de todos modos; el catálogo en sí no cambia, y el próximo cierre lo intentará de nuevo.</translation>
    </message>
    <message>
        <source>&amp;Manage Saved Searches...</source>
        <translation>&amp;Administrar búsquedas guardadas...</translation>
    </message>
    <message>
        <source>The selected tapes could not be printed.</source>
        <translation>No se pudieron imprimir las cintas seleccionadas.</translation>
    </message>
    <message>
        <source>The selected tapes could not be written to the PDF file.</source>
        <translation>No se pudieron escribir las cintas seleccionadas en el archivo PDF.</translation>
    </message>
    <message>
        <source>The catalogue was closed, so that nothing is written over the change before it is finished. Close Vondle and start it again.</source>
        <translation>El catálogo se ha cerrado para que nada se escriba sobre el cambio antes de que se complete. Cierre Vondle y vuelva a iniciarlo.</translation>
    </message>
    <message>
        <source>Tidying up after the restore did not finish: %1. The restored catalogue is safe on the disk; the files the restore set aside are removed when Vondle next starts.</source>
        <translation>La limpieza tras la restauración no ha terminado: %1. El catálogo restaurado está a salvo en el disco; los archivos que la restauración apartó se eliminarán la próxima vez que se inicie Vondle.</translation>
    </message>
    <message>
        <source>The catalogue was closed, so that nothing is written before the stopped change is taken back. Close Vondle and start it again.</source>
        <translation>El catálogo se ha cerrado para que nada se escriba antes de que se deshaga el cambio interrumpido. Cierre Vondle y vuelva a iniciarlo.</translation>
    </message>
</context>
<context>
    <name>PageLayout</name>
    <message>
        <source>Page </source>
        <translation>Página </translation>
    </message>
</context>
<context>
    <name>PictureStore</name>
    <message>
        <source>The picture &quot;%1&quot; is missing.</source>
        <translation>Falta la imagen «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture: %2</source>
        <translation>«%1» no se puede leer como imagen: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large a picture to show (%2 x %3 pixels).</source>
        <translation>«%1» es una imagen demasiado grande para mostrarla (%2 x %3 píxeles).</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>It is larger than a pictures list can be.</source>
        <translation>Es más grande de lo que puede ser una lista de imágenes.</translation>
    </message>
    <message>
        <source>It is not a valid JSON file.</source>
        <translation>No es un archivo JSON válido.</translation>
    </message>
    <message>
        <source>It was written in a format this version does not read.</source>
        <translation>Se escribió en un formato que esta versión no lee.</translation>
    </message>
    <message>
        <source>A tape&apos;s entry is not valid: %1</source>
        <translation>La entrada de una cinta no es válida: %1</translation>
    </message>
    <message>
        <source>A picture&apos;s entry is not valid: %1</source>
        <translation>La entrada de una imagen no es válida: %1</translation>
    </message>
    <message>
        <source>The pictures list &quot;%1&quot; could not be read:<byte value="xd"/>
%2<byte value="xd"/>
No pictures are shown or changed until it is mended or removed.</source>
        <translation>No se pudo leer la lista de imágenes «%1»:<byte value="xd"/>
%2<byte value="xd"/>
No se muestra ni se cambia ninguna imagen hasta que se repare o se elimine.</translation>
    </message>
    <message>
        <source>The pictures folder &quot;%1&quot; could not be made.</source>
        <translation>No se pudo crear la carpeta de imágenes «%1».</translation>
    </message>
    <message>
        <source>The pictures list &quot;%1&quot; could not be saved:<byte value="xd"/>
%2</source>
        <translation>No se pudo guardar la lista de imágenes «%1»:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>A tape keeps at most %1 pictures.</source>
        <translation>Una cinta tiene como máximo %1 imágenes.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found.</source>
        <translation>No se encontró «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>«%1» no es un archivo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 MB, too large for a picture.</source>
        <translation>«%1» ocupa más de %2 MB, demasiado para una imagen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: %2</source>
        <translation>No se pudo leer «%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture Vondle can read (PNG, JPEG, WebP and the other kinds Qt reads).</source>
        <translation>«%1» no es una imagen que Vondle pueda leer (PNG, JPEG, WebP y los demás tipos que lee Qt).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has too many pixels (%2 x %3); make it smaller first.</source>
        <translation>«%1» tiene demasiados píxeles (%2 x %3); redúzcala primero.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into the pictures folder:<byte value="xd"/>
%2</source>
        <translation>No se pudo copiar «%1» en la carpeta de imágenes:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The pictures list waits for a purge from %1 to %2 records, but the catalogue holds %3; the pictures are left as they were.</source>
        <translation>La lista de imágenes espera una purga de %1 a %2 fichas, pero el catálogo tiene %3; las imágenes se quedan como estaban.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be made.</source>
        <translation>No se pudo crear la carpeta «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written:<byte value="xd"/>
%2</source>
        <translation>No se pudo escribir «%1»:<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>PictureViewDialog</name>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Fit Window</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Imagen: %1</translation>
    </message>
    <message>
        <source>The picture</source>
        <translation>La imagen</translation>
    </message>
</context>
<context>
    <name>PicturesPanel</name>
    <message>
        <source>Pictures (drop files here):</source>
        <translation>Imágenes (suelte aquí los archivos):</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>A&amp;dd Picture...</source>
        <translation>Añadir &amp;imagen...</translation>
    </message>
    <message>
        <source>Remove Picture</source>
        <translation>Quitar imagen</translation>
    </message>
    <message>
        <source>Caption...</source>
        <translation>Pie de foto...</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Mover a la izquierda</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Mover a la derecha</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Pie de foto</translation>
    </message>
    <message>
        <source>Caption of the picture:</source>
        <translation>Pie de foto de la imagen:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture Vondle can read (PNG, JPEG, WebP and the other kinds Qt reads).</source>
        <translation>«%1» no es una imagen que Vondle pueda leer (PNG, JPEG, WebP y los demás tipos que lee Qt).</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Load all records on application startup</source>
        <translation>&amp;Cargar todas las fichas al iniciar el programa</translation>
    </message>
    <message>
        <source>Auto &amp;sort on Index field after search operation</source>
        <translation>Ordenar automá&amp;ticamente por el campo Índice tras una búsqueda</translation>
    </message>
    <message>
        <source>Auto &amp;fill comments field when adding a tape</source>
        <translation>&amp;Rellenar automáticamente los comentarios al añadir una cinta</translation>
    </message>
    <message>
        <source>&amp;Text...</source>
        <translation>Te&amp;xto...</translation>
    </message>
    <message>
        <source>Tools:</source>
        <translation>Herramientas:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Use custom Track Format descriptions</source>
        <translation>Usar descripciones propias de los formatos de pistas</translation>
    </message>
    <message>
        <source>Customize...</source>
        <translation>Personalizar...</translation>
    </message>
    <message>
        <source>Use custom Condition/Quality ratings</source>
        <translation>Usar valoraciones propias de estado y calidad</translation>
    </message>
    <message>
        <source>Use custom HTML report table style</source>
        <translation>Usar un estilo propio para la tabla HTML del informe</translation>
    </message>
    <message>
        <source>Use custom time format</source>
        <translation>Usar un formato de hora propio</translation>
    </message>
    <message>
        <source> tool</source>
        <translation> herramienta</translation>
    </message>
    <message>
        <source> tools</source>
        <translation> herramientas</translation>
    </message>
    <message>
        <source>Automatic backup</source>
        <translation>Copia de seguridad automática</translation>
    </message>
    <message>
        <source>&amp;Back up the catalogue when closing:</source>
        <translation>&amp;Guardar una copia del catálogo al cerrar:</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Una vez al día</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Una vez a la semana</translation>
    </message>
    <message>
        <source>Backups &amp;kept:</source>
        <translation>Copias conser&amp;vadas:</translation>
    </message>
    <message>
        <source>&amp;Appearance:</source>
        <translation>&amp;Apariencia:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>System follows the desktop&apos;s light or dark setting.</source>
        <translation>Sistema sigue el ajuste claro u oscuro del escritorio.</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Printing </source>
        <translation>Imprimiendo </translation>
    </message>
    <message>
        <source>PDF Document (pdf)</source>
        <translation>Documento PDF (pdf)</translation>
    </message>
    <message>
        <source>Unable to create the PDF file.<byte value="xd"/>
</source>
        <translation>No se puede crear el archivo PDF.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The description could not be printed.</source>
        <translation>No se pudo imprimir la descripción.</translation>
    </message>
    <message>
        <source>The description could not be written to the PDF file.<byte value="xd"/>
</source>
        <translation>No se pudo escribir la descripción en el archivo PDF.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The printer %1 is not accepting jobs.</source>
        <translation>La impresora %1 no acepta trabajos.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped.</source>
        <translation>La impresora %1 está detenida.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the job.</source>
        <translation>La impresora %1 no aceptó el trabajo.</translation>
    </message>
    <message>
        <source>The printer %1 ended the job before it was printed.</source>
        <translation>La impresora %1 terminó el trabajo antes de imprimirlo.</translation>
    </message>
</context>
<context>
    <name>PrintPreviewWindow</name>
    <message>
        <source>The page as it will be printed</source>
        <translation>La página tal como se imprimirá</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Im&amp;primir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Scroll the page sideways</source>
        <translation>Desplazar la página a los lados</translation>
    </message>
    <message>
        <source>Scroll the page up and down</source>
        <translation>Desplazar la página arriba y abajo</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Página </translation>
    </message>
    <message>
        <source> of </source>
        <translation> de </translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Ajustar al ancho</translation>
    </message>
</context>
<context>
    <name>Purge</name>
    <message>
        <source>Purge Database</source>
        <translation>Purgar la base de datos</translation>
    </message>
    <message>
        <source>You have selected to purge the database of all<byte value="xd"/>
tapes that were marked as being deleted.<byte value="xd"/>
<byte value="xd"/>
Are you sure you want to do this?</source>
        <translation>Ha elegido purgar la base de datos de todas<byte value="xd"/>
las cintas marcadas como eliminadas.<byte value="xd"/>
<byte value="xd"/>
¿Seguro que desea hacerlo?</translation>
    </message>
    <message>
        <source>Purge Error</source>
        <translation>Error de purga</translation>
    </message>
    <message>
        <source>Database was unsuccessfully purged</source>
        <translation>No se pudo purgar la base de datos</translation>
    </message>
    <message>
        <source>Vondle</source>
        <translation>Vondle</translation>
    </message>
    <message>
        <source>Database was successfully purged</source>
        <translation>La base de datos se purgó correctamente</translation>
    </message>
    <message>
        <source>A backup of the catalogue is saved first, in the backups folder beside the data (the last three are kept).</source>
        <translation>Primero se guarda una copia de seguridad del catálogo en la carpeta de copias de seguridad, junto a los datos (se conservan las tres últimas).</translation>
    </message>
    <message>
        <source>The backup before the purge failed: %1</source>
        <translation>Falló la copia de seguridad previa a la purga: %1</translation>
    </message>
    <message>
        <source>The database was not purged.</source>
        <translation>No se purgó la base de datos.</translation>
    </message>
    <message>
        <source>The purge is kept and is finished when the catalogue is next opened.</source>
        <translation>La purga se conserva y se completará la próxima vez que se abra el catálogo.</translation>
    </message>
</context>
<context>
    <name>RecordStore</name>
    <message>
        <source>The operation was refused in the store&apos;s current state</source>
        <translation>La operación se rechazó en el estado actual del catálogo</translation>
    </message>
    <message>
        <source>The record number is out of range</source>
        <translation>El número de ficha está fuera del intervalo</translation>
    </message>
    <message>
        <source>The file ends before the record that was asked for</source>
        <translation>El archivo termina antes de la ficha solicitada</translation>
    </message>
    <message>
        <source>The catalogue is in use by another program</source>
        <translation>Otro programa está usando el catálogo</translation>
    </message>
    <message>
        <source>An interrupted purge left files that do not match; nothing was changed</source>
        <translation>Una purga interrumpida dejó archivos que no concuerdan; no se ha cambiado nada</translation>
    </message>
    <message>
        <source>The file is not a regular file (a folder, device or pipe); nothing was changed</source>
        <translation>El archivo no es un archivo normal (una carpeta, un dispositivo o una tubería); no se ha cambiado nada</translation>
    </message>
    <message>
        <source>The catalogue&apos;s files are damaged; nothing was changed</source>
        <translation>Los archivos del catálogo están dañados; no se ha cambiado nada</translation>
    </message>
    <message>
        <source>() - The catalogue&apos;s files are damaged.  No action performed.</source>
        <translation>() - Los archivos del catálogo están dañados.  No se ha realizado ninguna acción.</translation>
    </message>
    <message>
        <source>the tape counts cannot be read</source>
        <translation>no se puede leer el número de cintas</translation>
    </message>
    <message>
        <source>the index is missing</source>
        <translation>falta el índice</translation>
    </message>
    <message>
        <source>the index holds %1 entries for %2 counted tapes</source>
        <translation>el índice tiene %1 entradas para %2 cintas contadas</translation>
    </message>
    <message>
        <source>the index ends part-way through an entry</source>
        <translation>el índice termina a mitad de una entrada</translation>
    </message>
    <message>
        <source>the data file is missing</source>
        <translation>falta el archivo de datos</translation>
    </message>
    <message>
        <source>the data file holds %1 tapes for %2 counted tapes</source>
        <translation>el archivo de datos tiene %1 cintas para %2 cintas contadas</translation>
    </message>
    <message>
        <source>the data file ends part-way through a tape</source>
        <translation>el archivo de datos termina a mitad de una cinta</translation>
    </message>
    <message>
        <source>%1 tapes are counted as deleted but %2 are marked</source>
        <translation>%1 cintas figuran como eliminadas pero hay %2 marcadas</translation>
    </message>
    <message>
        <source>%1 index entries hold flags no version writes</source>
        <translation>%1 entradas del índice tienen indicadores que ninguna versión escribe</translation>
    </message>
</context>
<context>
    <name>SavedSearches</name>
    <message>
        <source>The saved searches file %1 is not a regular file.</source>
        <translation>El archivo de búsquedas guardadas %1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>The saved searches file %1 is larger than a saved searches file can be; it was not read. It is left as it is until the saved searches are changed, and then kept as %2.</source>
        <translation>El archivo de búsquedas guardadas %1 es mayor de lo que puede ser un archivo así; no se ha leído. Se deja como está hasta que se cambien las búsquedas guardadas, y entonces se conserva como %2.</translation>
    </message>
    <message>
        <source>The saved searches file %1 cannot be read.</source>
        <translation>No se puede leer el archivo de búsquedas guardadas %1.</translation>
    </message>
    <message>
        <source>The file %1 is not a saved searches file; no search was read from it. It is left as it is until the saved searches are changed, and then kept as %2.</source>
        <translation>El archivo %1 no es un archivo de búsquedas guardadas; no se ha leído ninguna búsqueda de él. Se deja como está hasta que se cambien las búsquedas guardadas, y entonces se conserva como %2.</translation>
    </message>
    <message>
        <source>The saved searches file %1 is damaged at line %2: %3 of its entries could not be read. The other searches are kept; the file is left as it is until the saved searches are changed, and then kept as %4.</source>
        <translation>El archivo de búsquedas guardadas %1 está dañado en la línea %2: no se han podido leer %3 de sus entradas. Las demás búsquedas se conservan; el archivo se deja como está hasta que se cambien las búsquedas guardadas, y entonces se conserva como %4.</translation>
    </message>
    <message>
        <source>A saved search needs a name of at most %1 characters.</source>
        <translation>Una búsqueda guardada necesita un nombre de %1 caracteres como máximo.</translation>
    </message>
    <message>
        <source>No more than %1 searches can be saved.</source>
        <translation>No se pueden guardar más de %1 búsquedas.</translation>
    </message>
    <message>
        <source>A search named &quot;%1&quot; is already saved.</source>
        <translation>Ya hay una búsqueda guardada llamada «%1».</translation>
    </message>
    <message>
        <source>The saved searches file %1 could not be kept as %2: %3</source>
        <translation>No se pudo conservar el archivo de búsquedas guardadas %1 como %2: %3</translation>
    </message>
</context>
<context>
    <name>SavedSearchesDialog</name>
    <message>
        <source>No saved searches</source>
        <translation>No hay búsquedas guardadas</translation>
    </message>
    <message>
        <source>Saved Searches</source>
        <translation>Búsquedas guardadas</translation>
    </message>
    <message>
        <source>&amp;Searches:</source>
        <translation>&amp;Búsquedas:</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>Cambiar &amp;nombre...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Rename Saved Search</source>
        <translation>Cambiar el nombre de la búsqueda guardada</translation>
    </message>
    <message>
        <source>New name of the search:</source>
        <translation>Nuevo nombre de la búsqueda:</translation>
    </message>
    <message>
        <source>The search could not be renamed: %1</source>
        <translation>No se ha podido cambiar el nombre de la búsqueda: %1</translation>
    </message>
    <message>
        <source>Delete Saved Search</source>
        <translation>Eliminar búsqueda guardada</translation>
    </message>
    <message>
        <source>Delete the saved search &quot;%1&quot;?</source>
        <translation>¿Eliminar la búsqueda guardada «%1»?</translation>
    </message>
    <message>
        <source>The search could not be deleted: %1</source>
        <translation>No se ha podido eliminar la búsqueda: %1</translation>
    </message>
</context>
<context>
    <name>ScriptCommands</name>
    <message>
        <source>vondle: line %1, column %2 (&quot;%3&quot;): %4</source>
        <translation>vondle: línea %1, columna %2 («%3»): %4</translation>
    </message>
    <message>
        <source>vondle: line %1: %2</source>
        <translation>vondle: línea %1: %2</translation>
    </message>
    <message>
        <source>vondle: ... and %1 more problems.</source>
        <translation>vondle: ... y %1 problemas más.</translation>
    </message>
    <message>
        <source>vondle: nothing was imported.</source>
        <translation>vondle: no se importó nada.</translation>
    </message>
    <message>
        <source>%1 tapes added, %2 updated, %3 lines skipped, %4 lines with problems.</source>
        <translation>%1 cintas añadidas, %2 actualizadas, %3 líneas omitidas, %4 líneas con problemas.</translation>
    </message>
    <message>
        <source>vondle: the export&apos;s file name must end in .csv, .txt or .html.</source>
        <translation>vondle: el nombre del archivo de exportación debe terminar en .csv, .txt o .html.</translation>
    </message>
    <message>
        <source>vondle: the catalogue holds no tapes to export.</source>
        <translation>vondle: el catálogo no contiene cintas que exportar.</translation>
    </message>
    <message>
        <source>%1 tapes exported to %2.</source>
        <translation>%1 cintas exportadas a %2.</translation>
    </message>
    <message>
        <source>vondle: the backup failed: %1</source>
        <translation>vondle: la copia de seguridad ha fallado: %1</translation>
    </message>
    <message>
        <source>%1 tapes backed up to %2; the archive was read back and checked.</source>
        <translation>%1 cintas guardadas en %2; la copia se volvió a leer y se comprobó.</translation>
    </message>
    <message>
        <source>vondle: the catalogue was not changed.</source>
        <translation>vondle: el catálogo no se ha cambiado.</translation>
    </message>
    <message>
        <source>vondle: the backup cannot be restored: %1</source>
        <translation>vondle: la copia no se puede restaurar: %1</translation>
    </message>
    <message>
        <source>vondle: the current catalogue cannot be saved first: %1</source>
        <translation>vondle: el catálogo actual no se puede guardar antes: %1</translation>
    </message>
    <message>
        <source>The catalogue was restored from %1 (%2 tapes); the one before it is saved as %3.</source>
        <translation>El catálogo se ha restaurado desde %1 (%2 cintas); el anterior se ha guardado como %3.</translation>
    </message>
    <message>
        <source>vondle: the catalogue is open in a window of Vondle; close it first.</source>
        <translation>vondle: el catálogo está abierto en una ventana de Vondle; ciérrela primero.</translation>
    </message>
    <message>
        <source>vondle: cannot make sure that no window has the catalogue open: %1</source>
        <translation>vondle: no se puede asegurar que ninguna ventana tenga abierto el catálogo: %1</translation>
    </message>
    <message>
        <source>vondle: a restore of the catalogue was interrupted; it has now been finished.</source>
        <translation>vondle: una restauración del catálogo se interrumpió; ahora se ha terminado.</translation>
    </message>
    <message>
        <source>vondle: a restore of the catalogue was interrupted; the catalogue is as it was before it.</source>
        <translation>vondle: una restauración del catálogo se interrumpió; el catálogo está como antes.</translation>
    </message>
    <message>
        <source>vondle: a restore of the catalogue was interrupted and cannot be finished: %1</source>
        <translation>vondle: una restauración del catálogo se interrumpió y no se puede terminar: %1</translation>
    </message>
    <message>
        <source>vondle: the catalogue was restored, but the restored preferences cannot be read: %1</source>
        <translation>vondle: el catálogo se ha restaurado, pero las preferencias restauradas no se pueden leer: %1</translation>
    </message>
    <message>
        <source>vondle: the import is kept and is finished when the catalogue is next opened; do not import the file again.</source>
        <translation>vondle: la importación se conserva y se completará la próxima vez que se abra el catálogo; no vuelva a importar el archivo.</translation>
    </message>
    <message>
        <source>vondle: tidying up after the restore did not finish: %1; the files it set aside are removed at the next start.</source>
        <translation>vondle: la limpieza tras la restauración no ha terminado: %1; los archivos apartados se eliminarán en el próximo inicio.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Inde&amp;x Expresion:</source>
        <translation>E&amp;xpresión de índice:</translation>
    </message>
    <message>
        <source>&amp;Label Keywords:</source>
        <translation>Palabras clave del &amp;rótulo:</translation>
    </message>
    <message>
        <source>Co&amp;mments Keywords:</source>
        <translation>Palabras clave de los co&amp;mentarios:</translation>
    </message>
    <message>
        <source>L&amp;ength:</source>
        <translation>&amp;Longitud:</translation>
    </message>
    <message>
        <source>R&amp;unning Time:</source>
        <translation>&amp;Duración:</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>pies</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Approx</source>
        <translation>Aprox.</translation>
    </message>
    <message>
        <source>Exactly</source>
        <translation>Exacta</translation>
    </message>
    <message>
        <source>Reel Si&amp;ze</source>
        <translation>Tamaño de bobi&amp;na</translation>
    </message>
    <message>
        <source>S&amp;peed:</source>
        <translation>V&amp;elocidad:</translation>
    </message>
    <message>
        <source>Audio &amp;Quality:</source>
        <translation>Calidad de a&amp;udio:</translation>
    </message>
    <message>
        <source>&amp;Tape Condition:</source>
        <translation>Es&amp;tado de la cinta:</translation>
    </message>
    <message>
        <source>Track &amp;Format:</source>
        <translation>&amp;Formato de pistas:</translation>
    </message>
    <message>
        <source>Re&amp;cording Source:</source>
        <translation>Fuente de &amp;grabación:</translation>
    </message>
    <message>
        <source>&amp;Blank?</source>
        <translation>¿&amp;Virgen?</translation>
    </message>
    <message>
        <source>Source Logic:</source>
        <translation>Lógica de fuentes:</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Only</source>
        <translation>Solo</translation>
    </message>
    <message>
        <source>Global Logic: </source>
        <translation>Lógica global: </translation>
    </message>
    <message>
        <source>&amp;AND</source>
        <translation>&amp;Y</translation>
    </message>
    <message>
        <source>&amp;OR</source>
        <translation>&amp;O</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>Restable&amp;cer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ayud&amp;a</translation>
    </message>
    <message>
        <source>No matches found!<byte value="xd"/>
<byte value="xd"/>
Redo your search criteria and try again.</source>
        <translation>¡No se encontraron coincidencias!<byte value="xd"/>
<byte value="xd"/>
Cambie los criterios de búsqueda y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Sa&amp;ve Search...</source>
        <translation>Guardar bú&amp;squeda...</translation>
    </message>
    <message>
        <source>Loa&amp;d Search</source>
        <translation>Cargar bús&amp;queda</translation>
    </message>
    <message>
        <source>Save Search</source>
        <translation>Guardar búsqueda</translation>
    </message>
    <message>
        <source>Name of the search:</source>
        <translation>Nombre de la búsqueda:</translation>
    </message>
    <message>
        <source>A search named &quot;%1&quot; is already saved. Replace it?</source>
        <translation>Ya hay una búsqueda guardada llamada «%1». ¿Reemplazarla?</translation>
    </message>
    <message>
        <source>The search could not be saved: %1</source>
        <translation>No se ha podido guardar la búsqueda: %1</translation>
    </message>
</context>
<context>
    <name>SearchEngine</name>
    <message>
        <source> tapes found</source>
        <translation> cintas encontradas</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Your preferences could not be saved to %1.<byte value="xd"/>
The file keeps what it held; they are saved again with the next change.</source>
        <translation>No se pudieron guardar sus preferencias en %1.<byte value="xd"/>
El archivo conserva lo que tenía; se guardarán de nuevo con el próximo cambio.</translation>
    </message>
    <message>
        <source>Your preferences could not be saved to %1.<byte value="xd"/>
%2.<byte value="xd"/>
The file is left as it is, so changes to the preferences are not saved.</source>
        <translation>No se pudieron guardar sus preferencias en %1.<byte value="xd"/>
%2.<byte value="xd"/>
El archivo se deja como está, así que los cambios en las preferencias no se guardan.</translation>
    </message>
</context>
<context>
    <name>SheetStockDialog</name>
    <message>
        <source>Label Sheet</source>
        <translation>Hoja de etiquetas</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papel:</translation>
    </message>
    <message>
        <source>as many as fit</source>
        <translation>tantas como quepan</translation>
    </message>
    <message>
        <source>Labels &amp;across:</source>
        <translation>Etiquetas a lo &amp;ancho:</translation>
    </message>
    <message>
        <source>Labels &amp;down:</source>
        <translation>Etiquetas a lo a&amp;lto:</translation>
    </message>
    <message>
        <source>the box&apos;s label</source>
        <translation>la etiqueta de la caja</translation>
    </message>
    <message>
        <source>Label &amp;width:</source>
        <translation>An&amp;cho de la etiqueta:</translation>
    </message>
    <message>
        <source>Label &amp;height:</source>
        <translation>Al&amp;to de la etiqueta:</translation>
    </message>
    <message>
        <source>&amp;Left margin:</source>
        <translation>Margen &amp;izquierdo:</translation>
    </message>
    <message>
        <source>&amp;Top margin:</source>
        <translation>Margen &amp;superior:</translation>
    </message>
    <message>
        <source>&amp;Gap across:</source>
        <translation>Separación &amp;horizontal:</translation>
    </message>
    <message>
        <source>Gap d&amp;own:</source>
        <translation>Separación ve&amp;rtical:</translation>
    </message>
    <message>
        <source>The sheet needs a name.</source>
        <translation>La hoja necesita un nombre.</translation>
    </message>
    <message>
        <source>There is already a sheet named &quot;%1&quot;.</source>
        <translation>Ya existe una hoja llamada «%1».</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>it was given no name to listen under</source>
        <translation>no se le dio ningún nombre en el que escuchar</translation>
    </message>
</context>
<context>
    <name>Spreadsheet</name>
    <message>
        <source>The file is not a spreadsheet that can be read (.ods or .xlsx).</source>
        <translation>El archivo no es una hoja de cálculo legible (.ods o .xlsx).</translation>
    </message>
    <message>
        <source>The spreadsheet has more than 1000 sheets.</source>
        <translation>La hoja de cálculo tiene más de 1000 hojas.</translation>
    </message>
    <message>
        <source>The spreadsheet has no sheets.</source>
        <translation>La hoja de cálculo no tiene hojas.</translation>
    </message>
    <message>
        <source>The spreadsheet has too many texts.</source>
        <translation>La hoja de cálculo tiene demasiados textos.</translation>
    </message>
    <message>
        <source>The spreadsheet has no %1.</source>
        <translation>La hoja de cálculo no tiene %1.</translation>
    </message>
    <message>
        <source>The spreadsheet has no sheet %1.</source>
        <translation>La hoja de cálculo no tiene la hoja %1.</translation>
    </message>
    <message>
        <source>The spreadsheet is damaged: a cell names a text it does not hold.</source>
        <translation>La hoja de cálculo está dañada: una celda remite a un texto que no contiene.</translation>
    </message>
    <message>
        <source>The spreadsheet cannot be read: it is not a zip file.</source>
        <translation>No se puede leer la hoja de cálculo: no es un archivo zip.</translation>
    </message>
    <message>
        <source>The spreadsheet is damaged: %1</source>
        <translation>La hoja de cálculo está dañada: %1</translation>
    </message>
    <message>
        <source>The spreadsheet unpacks to more than %1 MB.</source>
        <translation>La hoja de cálculo descomprimida ocupa más de %1 MB.</translation>
    </message>
    <message>
        <source>Row %1 has a cell longer than %2 characters.</source>
        <translation>La fila %1 tiene una celda de más de %2 caracteres.</translation>
    </message>
    <message>
        <source>Row %1 has more than %2 columns.</source>
        <translation>La fila %1 tiene más de %2 columnas.</translation>
    </message>
    <message>
        <source>The sheet holds more than %1 MB of text.</source>
        <translation>La hoja contiene más de %1 MB de texto.</translation>
    </message>
    <message>
        <source>The sheet cannot be read out: %1</source>
        <translation>No se puede leer la hoja: %1</translation>
    </message>
    <message>
        <source>The spreadsheet cannot be read: %1</source>
        <translation>No se puede leer la hoja de cálculo: %1</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Tapes:</source>
        <translation>Cintas:</translation>
    </message>
    <message>
        <source>Blank tapes:</source>
        <translation>Cintas vírgenes:</translation>
    </message>
    <message>
        <source>Total length:</source>
        <translation>Longitud total:</translation>
    </message>
    <message>
        <source>Total running time:</source>
        <translation>Duración total:</translation>
    </message>
    <message>
        <source>Breakdowns</source>
        <translation>Desgloses</translation>
    </message>
    <message>
        <source>Tapes by %1</source>
        <translation>Cintas por %1</translation>
    </message>
    <message>
        <source>Tapes</source>
        <translation>Cintas</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Proporción</translation>
    </message>
    <message>
        <source>Bar chart of tapes by %1</source>
        <translation>Gráfico de barras de las cintas por %1</translation>
    </message>
    <message>
        <source>&amp;Copy as Text</source>
        <translation>&amp;Copiar como texto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 ft</source>
        <translation>%1 pies</translation>
    </message>
</context>
<context>
    <name>StoreDamage</name>
    <message>
        <source>The catalogue&apos;s files are damaged. Nothing has been changed yet.</source>
        <translation>Los archivos del catálogo están dañados. Todavía no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>falta</translation>
    </message>
    <message>
        <source>the tape counts cannot be read</source>
        <translation>no se puede leer el recuento de cintas</translation>
    </message>
    <message>
        <source>tapes counted: %1</source>
        <translation>cintas contadas: %1</translation>
    </message>
    <message>
        <source>index entries: %1</source>
        <translation>entradas del índice: %1</translation>
    </message>
    <message>
        <source>, then part of an entry</source>
        <translation>, y luego parte de una entrada</translation>
    </message>
    <message>
        <source>tapes: %1</source>
        <translation>cintas: %1</translation>
    </message>
    <message>
        <source>, then part of a tape</source>
        <translation>, y luego parte de una cinta</translation>
    </message>
    <message>
        <source>Tapes without an index entry, which the repair brings back: %1</source>
        <translation>Cintas sin entrada en el índice, que la reparación recupera: %1</translation>
    </message>
    <message>
        <source>Index entries without tape data, which the repair removes: %1</source>
        <translation>Entradas del índice sin datos de cinta, que la reparación elimina: %1</translation>
    </message>
    <message>
        <source>Tapes counted but in neither file, which cannot be recovered: %1</source>
        <translation>Cintas contadas pero ausentes de ambos archivos, que no se pueden recuperar: %1</translation>
    </message>
    <message>
        <source>Tapes in the repaired catalogue: %1</source>
        <translation>Cintas en el catálogo reparado: %1</translation>
    </message>
    <message>
        <source>Before the repair each file is copied, as found, beside it (its name ending in &quot;.damaged&quot;).</source>
        <translation>Antes de la reparación, cada archivo se copia tal como está junto a él (su nombre termina en «.damaged»).</translation>
    </message>
    <message>
        <source>Choose OK to repair now, or Cancel to leave the files as they are.</source>
        <translation>Elija Aceptar para reparar ahora o Cancelar para dejar los archivos como están.</translation>
    </message>
    <message>
        <source>Damaged Catalogue</source>
        <translation>Catálogo dañado</translation>
    </message>
    <message>
        <source>Tapes counted as deleted: %1, but marked deleted in the index: %2, which the repair counts</source>
        <translation>Cintas contadas como eliminadas: %1, pero marcadas como eliminadas en el índice: %2, que la reparación cuenta</translation>
    </message>
    <message>
        <source>Index entries with flags no version writes, which the repair reads as deleted where the flag is not 0: %1</source>
        <translation>Entradas del índice con indicadores que ninguna versión escribe, que la reparación lee como eliminadas donde el indicador no es 0: %1</translation>
    </message>
    <message>
        <source>Before the repair each file is copied, as found, to: %1</source>
        <translation>Antes de la reparación, cada archivo se copia, tal como se encontró, a: %1</translation>
    </message>
</context>
<context>
    <name>StyleDialog</name>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Reel Size</source>
        <translation>Tamaño de bobina</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Trk Format</source>
        <translation>Formato pistas</translation>
    </message>
    <message>
        <source>Rec Source</source>
        <translation>Fuente grab.</translation>
    </message>
    <message>
        <source>Audio Quality</source>
        <translation>Calidad de audio</translation>
    </message>
    <message>
        <source>Tape Condition</source>
        <translation>Estado de la cinta</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Tape 1</source>
        <translation>Cinta 1</translation>
    </message>
    <message>
        <source>7&quot;</source>
        <translation>7&quot;</translation>
    </message>
    <message>
        <source>1200</source>
        <translation>1200</translation>
    </message>
    <message>
        <source>7 1/2 ips</source>
        <translation>7 1/2 ips</translation>
    </message>
    <message>
        <source>32 min</source>
        <translation>32 min</translation>
    </message>
    <message>
        <source>Quarter Track Stereo</source>
        <translation>Cuarto de pista estéreo</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>LP</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>My Songs</source>
        <translation>Mis canciones</translation>
    </message>
    <message>
        <source>Tape 2</source>
        <translation>Cinta 2</translation>
    </message>
    <message>
        <source>10&quot;</source>
        <translation>10&quot;</translation>
    </message>
    <message>
        <source>2500</source>
        <translation>2500</translation>
    </message>
    <message>
        <source>3 3/4 ips</source>
        <translation>3 3/4 ips</translation>
    </message>
    <message>
        <source>133 min</source>
        <translation>133 min</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bueno</translation>
    </message>
    <message>
        <source>KCW FM Air check</source>
        <translation>Grabación de antena KCW FM</translation>
    </message>
    <message>
        <source>Custom HTML Table Style</source>
        <translation>Estilo propio de la tabla HTML</translation>
    </message>
    <message>
        <source>Save Preset...</source>
        <translation>Guardar plantilla...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Presets:</source>
        <translation>Plantillas:</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>Color del borde:</translation>
    </message>
    <message>
        <source>Cell Padding:</source>
        <translation>Relleno de celdas:</translation>
    </message>
    <message>
        <source>Text Color:</source>
        <translation>Color del texto:</translation>
    </message>
    <message>
        <source>HTML Table Format: </source>
        <translation>Formato de la tabla HTML: </translation>
    </message>
    <message>
        <source>Header:</source>
        <translation>Encabezado:</translation>
    </message>
    <message>
        <source>Row 1:</source>
        <translation>Fila 1:</translation>
    </message>
    <message>
        <source>Row 2:</source>
        <translation>Fila 2:</translation>
    </message>
    <message>
        <source>Text Horizontal Alignment:</source>
        <translation>Alineación horizontal del texto:</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Text Vertical Alignment:</source>
        <translation>Alineación vertical del texto:</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Color de fondo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valores predeterminados</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Guardar plantilla</translation>
    </message>
    <message>
        <source>Save changes to curret set?</source>
        <translation>¿Guardar los cambios en la plantilla actual?</translation>
    </message>
    <message>
        <source>Preset Name:</source>
        <translation>Nombre de la plantilla:</translation>
    </message>
    <message>
        <source>Must Select a valid preset name.</source>
        <translation>Debe elegir un nombre de plantilla válido.</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Eliminar plantilla</translation>
    </message>
    <message>
        <source>Delete the selected preset: </source>
        <translation>¿Eliminar la plantilla elegida: </translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>¿Guardar los cambios?</translation>
    </message>
    <message>
        <source>The style presets could not be saved to %1.</source>
        <translation>No se pudieron guardar las plantillas de estilo en %1.</translation>
    </message>
</context>
<context>
    <name>TapeEditor</name>
    <message>
        <source>Add Tape</source>
        <translation>Añadir cinta</translation>
    </message>
    <message>
        <source>&amp;Index#:</source>
        <translation>N.º de &amp;índice:</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Rótulo:</translation>
    </message>
    <message>
        <source>&amp;Blank?</source>
        <translation>¿&amp;Virgen?</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>L&amp;ength</source>
        <translation>&amp;Longitud</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>pies</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>R&amp;unning Time</source>
        <translation>&amp;Duración</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation>V&amp;elocidad</translation>
    </message>
    <message>
        <source>Reel Si&amp;ze</source>
        <translation>Tamaño de bobi&amp;na</translation>
    </message>
    <message>
        <source>&amp;Tape Condition</source>
        <translation>Es&amp;tado de la cinta</translation>
    </message>
    <message>
        <source>Audio &amp;Quality</source>
        <translation>Calidad de a&amp;udio</translation>
    </message>
    <message>
        <source>Track &amp;Format</source>
        <translation>&amp;Formato de pistas</translation>
    </message>
    <message>
        <source>Re&amp;cording Source</source>
        <translation>Fuente de gra&amp;bación</translation>
    </message>
    <message>
        <source>Co&amp;mments:</source>
        <translation>Co&amp;mentarios:</translation>
    </message>
    <message>
        <source>%1b</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>Page Break</source>
        <translation>Salto de página</translation>
    </message>
    <message>
        <source>Comment field Length:</source>
        <translation>Longitud del comentario:</translation>
    </message>
    <message>
        <source>&lt;= 8192b max</source>
        <translation>&lt;= 8192 B máx.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>Restable&amp;cer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Edit Tape</source>
        <translation>Editar cinta</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Close with out saving?</source>
        <translation>¿Cerrar sin guardar?</translation>
    </message>
    <message>
        <source>A tape needs an Index# to be added.</source>
        <translation>Una cinta necesita un n.º de índice para añadirse.</translation>
    </message>
    <message>
        <source>A tape with Index# %1 already exists. Add it anyway?</source>
        <translation>Ya existe una cinta con el n.º de índice %1. ¿Añadirla de todos modos?</translation>
    </message>
    <message>
        <source>A tape with Index# %1 already exists. Save it anyway?</source>
        <translation>Ya existe una cinta con el n.º de índice %1. ¿Guardarla de todos modos?</translation>
    </message>
</context>
<context>
    <name>TapeImport</name>
    <message>
        <source>ignore</source>
        <translation>omitir</translation>
    </message>
    <message>
        <source>Index#</source>
        <translation>N.º de índice</translation>
    </message>
    <message>
        <source>Reel Size</source>
        <translation>Tamaño de bobina</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Track Format</source>
        <translation>Formato de pistas</translation>
    </message>
    <message>
        <source>Recording Source</source>
        <translation>Fuente de grabación</translation>
    </message>
    <message>
        <source>Audio Quality</source>
        <translation>Calidad de audio</translation>
    </message>
    <message>
        <source>Tape Condition</source>
        <translation>Estado de la cinta</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Virgen</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>un campo entre comillas no está cerrado</translation>
    </message>
    <message>
        <source>characters the catalogue cannot store (&quot;%1&quot;, U+%2)</source>
        <translation>caracteres que el catálogo no puede guardar («%1», U+%2)</translation>
    </message>
    <message>
        <source>too long for the field (%1 characters at most)</source>
        <translation>demasiado largo para el campo (%1 caracteres como máximo)</translation>
    </message>
    <message>
        <source>not a value of %1</source>
        <translation>no es un valor de %1</translation>
    </message>
</context>
<context>
    <name>TapeRecord</name>
    <message>
        <source>Half Track Mono</source>
        <translation>Media pista mono</translation>
    </message>
    <message>
        <source>Half Track Stereo</source>
        <translation>Media pista estéreo</translation>
    </message>
    <message>
        <source>Quarter Track Mono</source>
        <translation>Cuarto de pista mono</translation>
    </message>
    <message>
        <source>Quarter Track Stereo</source>
        <translation>Cuarto de pista estéreo</translation>
    </message>
    <message>
        <source>Quarter Track Quad</source>
        <translation>Cuarto de pista cuadrafónico</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bueno</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Deficiente</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Malo</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Cinta</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>CD</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Directo</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Comp: WAV</source>
        <translation>Comp.: WAV</translation>
    </message>
    <message>
        <source>Comp: MIDI</source>
        <translation>Comp.: MIDI</translation>
    </message>
    <message>
        <source>???</source>
        <translation>???</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otra</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
</context>
<context>
    <name>TapeViewer</name>
    <message>
        <source>        Index#: </source>
        <translation>    N.º índice: </translation>
    </message>
    <message>
        <source>     Reel Size: </source>
        <translation>        Bobina: </translation>
    </message>
    <message>
        <source>         Label: </source>
        <translation>        Rótulo: </translation>
    </message>
    <message>
        <source>        Length: </source>
        <translation>      Longitud: </translation>
    </message>
    <message>
        <source>         Speed: </source>
        <translation>     Velocidad: </translation>
    </message>
    <message>
        <source>          Time: </source>
        <translation>      Duración: </translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutos</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Tape Condition: </source>
        <translation>  Estado cinta: </translation>
    </message>
    <message>
        <source> Audio Quality: </source>
        <translation> Calidad audio: </translation>
    </message>
    <message>
        <source>  Track Format: </source>
        <translation>Formato pistas: </translation>
    </message>
    <message>
        <source>        Source: </source>
        <translation>        Fuente: </translation>
    </message>
    <message>
        <source>      Comments: ---</source>
        <translation>   Comentarios: ---</translation>
    </message>
    <message>
        <source>      Comments:</source>
        <translation>   Comentarios:</translation>
    </message>
    <message>
        <source>View Tape</source>
        <translation>Ver cinta</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;dit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Fuente...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Vista previa...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Im&amp;primir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Tape description</source>
        <translation>Descripción de la cinta</translation>
    </message>
    <message>
        <source>&lt;---- &amp;Prev</source>
        <translation>&lt;---- Ante&amp;rior</translation>
    </message>
    <message>
        <source>&amp;Next ----&gt;</source>
        <translation>&amp;Siguiente ----&gt;</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>F&amp;uente</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>View Deleted - </source>
        <translation>Ver eliminada - </translation>
    </message>
    <message>
        <source>View - </source>
        <translation>Ver - </translation>
    </message>
    <message>
        <source>  Item </source>
        <translation>  Elemento </translation>
    </message>
    <message>
        <source>, Key </source>
        <translation>, clave </translation>
    </message>
    <message>
        <source>Printing &quot;</source>
        <translation>Imprimiendo &quot;</translation>
    </message>
    <message>
        <source>- - - - - - - - - - Page Break - - - - - - - - - -</source>
        <translation>- - - - - - - - - - Salto de página - - - - - - - - - -</translation>
    </message>
    <message>
        <source>Vondle - View %1</source>
        <translation>Vondle - Ficha %1</translation>
    </message>
</context>
<context>
    <name>ToolEditorDialog</name>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>Tool Name:</source>
        <translation>Nombre de la herramienta:</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>Ruta del programa:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Edit Tool</source>
        <translation>Editar herramienta</translation>
    </message>
    <message>
        <source>Add Tool</source>
        <translation>Añadir herramienta</translation>
    </message>
    <message>
        <source>All Files|*.*</source>
        <translation>Todos los archivos|*.*</translation>
    </message>
    <message>
        <source>Program Files (EXE)|*.exe</source>
        <translation>Archivos de programa (EXE)|*.exe</translation>
    </message>
    <message>
        <source>You must specify a Name and Path.</source>
        <translation>Debe indicar un nombre y una ruta.</translation>
    </message>
</context>
<context>
    <name>TrackFormatDescriptionsDialog</name>
    <message>
        <source>Track Format Descriptions</source>
        <translation>Descripciones de los formatos de pistas</translation>
    </message>
    <message>
        <source>Half Track Mono</source>
        <translation>Media pista mono</translation>
    </message>
    <message>
        <source>Half Track Stereo</source>
        <translation>Media pista estéreo</translation>
    </message>
    <message>
        <source>Quarter Track Mono</source>
        <translation>Cuarto de pista mono</translation>
    </message>
    <message>
        <source>Quarter Track Stereo</source>
        <translation>Cuarto de pista estéreo</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otra</translation>
    </message>
    <message>
        <source>Quarter Track Quad</source>
        <translation>Cuarto de pista cuadrafónico</translation>
    </message>
</context>
<context>
    <name>UserGuide</name>
    <message>
        <source>The user&apos;s guide (guide.html) is not installed with this copy of Vondle.</source>
        <translation>La guía del usuario (guide.html) no está instalada con esta copia de Vondle.</translation>
    </message>
    <message>
        <source>No program to show the user&apos;s guide was found. It is in %1</source>
        <translation>No se encontró ningún programa para mostrar la guía del usuario. Está en %1</translation>
    </message>
</context>
</TS>
