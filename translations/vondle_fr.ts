<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>About Vondle</source>
        <translation>À propos de Vondle</translation>
    </message>
    <message>
        <source>       Version </source>
        <translation>       Version </translation>
    </message>
    <message>
        <source>Vondle is free software: you may share and change it under the terms of the GNU General Public License, version 3 or any later version (GPL-3.0-or-later).</source>
        <translation>Vondle est un logiciel libre : vous pouvez le partager et le modifier selon les termes de la licence publique générale GNU, version 3 ou toute version ultérieure (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A catalogue for a private collection of open-reel audio tapes.</source>
        <translation>Un catalogue pour une collection privée de bandes magnétiques sur bobines.</translation>
    </message>
    <message>
        <source>This program is provided as is, without warranty of any kind. Keep copies of your catalogue files.</source>
        <translation>Ce programme est fourni tel quel, sans aucune garantie. Conservez des copies de vos fichiers de catalogue.</translation>
    </message>
</context>
<context>
    <name>AutoFill</name>
    <message>
        <source>Can&apos;t open file to save auto fill text for Comments field.<byte value="xd"/>
Error: </source>
        <translation>Impossible d&apos;ouvrir le fichier du texte de remplissage automatique du champ Commentaires.<byte value="xd"/>
Erreur : </translation>
    </message>
    <message>
        <source>Can&apos;t save auto fill text for Comments field.<byte value="xd"/>
Error: </source>
        <translation>Impossible d&apos;enregistrer le texte de remplissage automatique du champ Commentaires.<byte value="xd"/>
Erreur : </translation>
    </message>
</context>
<context>
    <name>AutoFillTextDialog</name>
    <message>
        <source>Auto fill text</source>
        <translation>Texte de remplissage automatique</translation>
    </message>
    <message>
        <source>Enter the text that you want automaticaly entered into the Comments field.</source>
        <translation>Saisissez le texte à inscrire automatiquement dans le champ Commentaires.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>BulkEditDialog</name>
    <message>
        <source>Bulk Edit</source>
        <translation>Modification groupée</translation>
    </message>
    <message>
        <source>The fields checked are set for the 1 selected tape.</source>
        <translation>Les champs cochés sont appliqués à la bande sélectionnée.</translation>
    </message>
    <message>
        <source>The fields checked are set for the %1 selected tapes.</source>
        <translation>Les champs cochés sont appliqués aux %1 bandes sélectionnées.</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation>&amp;Vitesse</translation>
    </message>
    <message>
        <source>Reel Si&amp;ze</source>
        <translation>Taille de &amp;bobine</translation>
    </message>
    <message>
        <source>Track &amp;Format</source>
        <translation>&amp;Format de piste</translation>
    </message>
    <message>
        <source>&amp;Tape Condition</source>
        <translation>É&amp;tat de la bande</translation>
    </message>
    <message>
        <source>Audio &amp;Quality</source>
        <translation>&amp;Qualité audio</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Vierge</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Enregistrée</translation>
    </message>
    <message>
        <source>&amp;Blank</source>
        <translation>Vi&amp;erge</translation>
    </message>
    <message>
        <source>Recording &amp;Sources (replace them with those checked)</source>
        <translation>&amp;Sources d&apos;enregistrement (remplacées par celles cochées)</translation>
    </message>
    <message>
        <source>&amp;Add to the comments:</source>
        <translation>&amp;Ajouter aux commentaires :</translation>
    </message>
</context>
<context>
    <name>CatalogueBackup</name>
    <message>
        <source>unknown archive error</source>
        <translation>erreur d&apos;archive inconnue</translation>
    </message>
    <message>
        <source>the manifest is not one of a Vondle backup</source>
        <translation>le manifeste n&apos;est pas celui d&apos;une sauvegarde de Vondle</translation>
    </message>
    <message>
        <source>the manifest has a damaged line</source>
        <translation>le manifeste contient une ligne endommagée</translation>
    </message>
    <message>
        <source>the backup was made by a newer program</source>
        <translation>la sauvegarde a été faite par une version plus récente du programme</translation>
    </message>
    <message>
        <source>the manifest has no format line</source>
        <translation>le manifeste n&apos;a pas de ligne de format</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>the file became shorter</source>
        <translation>le fichier a raccourci</translation>
    </message>
    <message>
        <source>The backup was cancelled.</source>
        <translation>La sauvegarde a été annulée.</translation>
    </message>
    <message>
        <source>the archive is damaged (%1)</source>
        <translation>l&apos;archive est endommagée (%1)</translation>
    </message>
    <message>
        <source>its compressed data does not check</source>
        <translation>ses données compressées ne sont pas intègres</translation>
    </message>
    <message>
        <source>the archive holds &quot;%1&quot;, which is not part of a catalogue</source>
        <translation>l&apos;archive contient « %1 », qui ne fait pas partie d&apos;un catalogue</translation>
    </message>
    <message>
        <source>the archive holds &quot;%1&quot; twice</source>
        <translation>l&apos;archive contient « %1 » deux fois</translation>
    </message>
    <message>
        <source>the manifest is too large</source>
        <translation>le manifeste est trop grand</translation>
    </message>
    <message>
        <source>The restore was cancelled.</source>
        <translation>La restauration a été annulée.</translation>
    </message>
    <message>
        <source>the archive has no manifest</source>
        <translation>l&apos;archive n&apos;a pas de manifeste</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing from the archive</source>
        <translation>« %1 » manque dans l&apos;archive</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not match its checksum</source>
        <translation>« %1 » ne correspond pas à sa somme de contrôle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the manifest</source>
        <translation>« %1 » n&apos;est pas dans le manifeste</translation>
    </message>
    <message>
        <source>the archive holds no &quot;%1&quot;</source>
        <translation>l&apos;archive ne contient pas de « %1 »</translation>
    </message>
    <message>
        <source>the unpacked store cannot be read: %1</source>
        <translation>le catalogue extrait ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>the store&apos;s counts do not agree with the manifest</source>
        <translation>les nombres du catalogue ne concordent pas avec le manifeste</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>%1 ne peut pas être remplacé : %2</translation>
    </message>
    <message>
        <source>%1 is not a Vondle backup</source>
        <translation>%1 n&apos;est pas une sauvegarde de Vondle</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made: %2</source>
        <translation>le dossier %1 ne peut pas être créé : %2</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made private: %2</source>
        <translation>le dossier %1 ne peut pas être rendu privé : %2</translation>
    </message>
    <message>
        <source>%1 does not read back as it was written</source>
        <translation>%1 ne se relit pas tel qu&apos;il a été écrit</translation>
    </message>
    <message>
        <source>%1 does not read back: %2</source>
        <translation>%1 ne peut pas être relu : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than the manifest says</source>
        <translation>« %1 » est plus grand que ne l&apos;indique le manifeste</translation>
    </message>
    <message>
        <source>the archive changed while it was read</source>
        <translation>l&apos;archive a changé pendant sa lecture</translation>
    </message>
    <message>
        <source>the folder %1 cannot be synced: %2</source>
        <translation>le dossier %1 ne peut pas être synchronisé : %2</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 ne peut pas être lu</translation>
    </message>
    <message>
        <source>%1 cannot be put back: %2</source>
        <translation>%1 ne peut pas être remis en place : %2</translation>
    </message>
    <message>
        <source>the files a restore left in %1 cannot be removed</source>
        <translation>les fichiers laissés par une restauration dans %1 ne peuvent pas être supprimés</translation>
    </message>
    <message>
        <source>the store&apos;s files are damaged: %1</source>
        <translation>les fichiers du catalogue sont endommagés : %1</translation>
    </message>
</context>
<context>
    <name>CollectionStats</name>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Track Format</source>
        <translation>Format de piste</translation>
    </message>
    <message>
        <source>Reel Size</source>
        <translation>Taille de bobine</translation>
    </message>
    <message>
        <source>Tape Condition</source>
        <translation>État de la bande</translation>
    </message>
    <message>
        <source>Audio Quality</source>
        <translation>Qualité audio</translation>
    </message>
    <message>
        <source>Recording Source</source>
        <translation>Source d&apos;enregistrement</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>Tapes</source>
        <translation>Bandes</translation>
    </message>
    <message>
        <source>Blank tapes</source>
        <translation>Bandes vierges</translation>
    </message>
    <message>
        <source>Total length (feet)</source>
        <translation>Longueur totale (pieds)</translation>
    </message>
    <message>
        <source>Total running time</source>
        <translation>Durée totale</translation>
    </message>
</context>
<context>
    <name>ColorLabel</name>
    <message>
        <source>Text %1 on %2</source>
        <translation>Texte %1 sur %2</translation>
    </message>
</context>
<context>
    <name>ColorSwatch</name>
    <message>
        <source>Chooses another colour</source>
        <translation>Choisit une autre couleur</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;vondle --help&apos; for more information.</source>
        <translation>Essayez « vondle --help » pour en savoir plus.</translation>
    </message>
    <message>
        <source>--import and --export cannot be asked for at once.</source>
        <translation>--import et --export ne peuvent pas être demandés ensemble.</translation>
    </message>
    <message>
        <source>--import and --export take no other arguments.</source>
        <translation>--import et --export n&apos;acceptent pas d&apos;autres arguments.</translation>
    </message>
    <message>
        <source>--export takes no options of the import.</source>
        <translation>--export n&apos;accepte pas les options de l&apos;importation.</translation>
    </message>
    <message>
        <source>--delimiter must be comma, semicolon, tab or pipe.</source>
        <translation>--delimiter doit valoir comma, semicolon, tab ou pipe.</translation>
    </message>
    <message>
        <source>--encoding must be utf-8 or windows-1252.</source>
        <translation>--encoding doit valoir utf-8 ou windows-1252.</translation>
    </message>
    <message>
        <source>--duplicates must be skip, update or add.</source>
        <translation>--duplicates doit valoir skip, update ou add.</translation>
    </message>
    <message>
        <source>--sheet must be a number from 1.</source>
        <translation>--sheet doit être un nombre à partir de 1.</translation>
    </message>
    <message>
        <source>the import&apos;s options need --import FILE.</source>
        <translation>les options de l&apos;importation exigent --import FICHIER.</translation>
    </message>
    <message>
        <source>vondle: the purge asks before it removes anything, so it needs a display;
neither DISPLAY nor WAYLAND_DISPLAY is set.
</source>
        <translation>vondle : la purge demande confirmation avant de supprimer quoi que ce soit, elle a donc besoin d&apos;un affichage ;
ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini.
</translation>
    </message>
    <message>
        <source>vondle: there is no display to open the window on;
neither DISPLAY nor WAYLAND_DISPLAY is set.
</source>
        <translation>vondle : il n&apos;y a aucun affichage sur lequel ouvrir la fenêtre ;
ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini.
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
        <translation>Utilisation : vondle [/PURGE | --purge | -h | --help | -v | --version]
       vondle --import FICHIER [--delimiter D] [--encoding E] [--duplicates S] [--sheet N]
                               [--skip-problem-lines]
       vondle --export FICHIER
       vondle --backup FICHIER | --restore FICHIER

Un catalogue pour une collection privée de bandes magnétiques sur bobines.

  /PURGE, --purge  retirer du catalogue les bandes marquées comme supprimées, puis terminer
                   (majuscules ou minuscules ; seulement comme unique argument)
  -h, --help       afficher ce texte et terminer
  -v, --version    afficher la version et terminer

Sans fenêtre, pour les scripts (les nombres vont sur la sortie standard, le code de retour
n&apos;est pas 0 si le catalogue n&apos;a pas été modifié comme demandé) :
  --import FICHIER ajouter d&apos;un seul tenant les bandes d&apos;une liste (.csv, .txt, .ods, .xlsx),
                   ses colonnes reconnues par leur nom
  --delimiter D    comma, semicolon, tab ou pipe (sinon déduit du fichier)
  --encoding E     utf-8 ou windows-1252 (sinon déduit du fichier)
  --duplicates S   pour un n° d&apos;index déjà présent : skip (par défaut), update ou add
  --sheet N        la feuille d&apos;un classeur, à partir de 1 (la première par défaut)
  --skip-problem-lines  omettre les lignes dont une cellule est illisible
                   (sinon elles sont importées avec ce champ vide)
  --export FICHIER écrire les bandes actives par ordre de n° d&apos;index avec les colonnes
                   choisies en dernier pour Exporter un rapport ; .csv, .txt ou .html selon le nom
  --backup FICHIER sauvegarder le catalogue dans FICHIER (une archive .tar.gz) ; le
                   code de retour n&apos;est 0 que si l&apos;archive a été relue et vérifiée
  --restore FICHIER remplacer le catalogue par la sauvegarde de FICHIER, l&apos;actuel
                   d&apos;abord enregistré dans le dossier des sauvegardes ; refusé tant
                   que le catalogue est ouvert dans une fenêtre
</translation>
    </message>
    <message>
        <source>only one of --import, --export, --backup and --restore can be asked for at once.</source>
        <translation>une seule des options --import, --export, --backup et --restore peut être demandée à la fois.</translation>
    </message>
    <message>
        <source>--backup and --restore take no other arguments.</source>
        <translation>--backup et --restore ne prennent pas d&apos;autres arguments.</translation>
    </message>
    <message>
        <source>--backup and --restore take no options of the import.</source>
        <translation>--backup et --restore ne prennent pas d&apos;options de l&apos;importation.</translation>
    </message>
    <message>
        <source>--backup and --restore need the name of a file.</source>
        <translation>--backup et --restore demandent un nom de fichier.</translation>
    </message>
</context>
<context>
    <name>DbErrorBox</name>
    <message>
        <source><byte value="xd"/>
Error #</source>
        <translation><byte value="xd"/>
Erreur n° </translation>
    </message>
    <message>
        <source> = </source>
        <translation> = </translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>The change is kept: it is finished when the catalogue is next opened.</source>
        <translation>La modification est conservée : elle sera achevée à la prochaine ouverture du catalogue.</translation>
    </message>
    <message>
        <source>The change was not made: it is taken back when the catalogue is next opened.</source>
        <translation>La modification n&apos;a pas été faite : elle sera annulée à la prochaine ouverture du catalogue.</translation>
    </message>
</context>
<context>
    <name>DeletedTapesWindow</name>
    <message>
        <source>Tapes Marked as Deleted</source>
        <translation>Bandes marquées comme supprimées</translation>
    </message>
    <message>
        <source>Tapes marked as deleted</source>
        <translation>Bandes marquées comme supprimées</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <source>&amp;Undelete</source>
        <translation>&amp;Récupérer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Item </source>
        <translation>Élément </translation>
    </message>
    <message>
        <source>, Key </source>
        <translation>, clé </translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filtre :</translation>
    </message>
    <message>
        <source>Filter by Index#, Label or comments</source>
        <translation>Filtrer par n° d&apos;index, intitulé ou commentaires</translation>
    </message>
</context>
<context>
    <name>DelimitedReader</name>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>Le fichier dépasse %1 Mo.</translation>
    </message>
    <message>
        <source>Line %1 has more than %2 columns.</source>
        <translation>La ligne %1 a plus de %2 colonnes.</translation>
    </message>
    <message>
        <source>Line %1 has a cell longer than %2 characters.</source>
        <translation>La ligne %1 a une cellule de plus de %2 caractères.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Le fichier ne peut pas être lu : %1</translation>
    </message>
</context>
<context>
    <name>DescriptionDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Autre</translation>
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
        <translation>Demi-piste mono</translation>
    </message>
    <message>
        <source>Half Track Stereo</source>
        <translation>Demi-piste stéréo</translation>
    </message>
    <message>
        <source>Quarter Track Mono</source>
        <translation>Quart de piste mono</translation>
    </message>
    <message>
        <source>Quarter Track Stereo</source>
        <translation>Quart de piste stéréo</translation>
    </message>
    <message>
        <source>Quarter Track Quad</source>
        <translation>Quart de piste quadri</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Médiocre</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Mauvais</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export Report File</source>
        <translation>Exporter un fichier de rapport</translation>
    </message>
    <message>
        <source>Export records from the last search operation to the specified output file type.  </source>
        <translation>Exporte les fiches de la dernière recherche dans le type de fichier choisi.  </translation>
    </message>
    <message>
        <source>The order of the records in the output file is based on the sort order of the the columns in the List View.</source>
        <translation>Les fiches suivent dans le fichier l&apos;ordre de tri des colonnes de la liste.</translation>
    </message>
    <message>
        <source>Export Fields:</source>
        <translation>Champs à exporter :</translation>
    </message>
    <message>
        <source>Export File Format:</source>
        <translation>Format du fichier :</translation>
    </message>
    <message>
        <source>Comma Delimited (CSV)</source>
        <translation>Séparé par des virgules (CSV)</translation>
    </message>
    <message>
        <source>TAB Delimited (TXT)</source>
        <translation>Séparé par des tabulations (TXT)</translation>
    </message>
    <message>
        <source>HTML Table (HTML)</source>
        <translation>Tableau HTML (HTML)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Index#</source>
        <translation>N° d&apos;index</translation>
    </message>
    <message>
        <source>Reel Size</source>
        <translation>Taille de bobine</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Track Format</source>
        <translation>Format de piste</translation>
    </message>
    <message>
        <source>Recording Source</source>
        <translation>Source d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Audio Quality</source>
        <translation>Qualité audio</translation>
    </message>
    <message>
        <source>Tape Condition</source>
        <translation>État de la bande</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Intitulé</translation>
    </message>
    <message>
        <source>With picture thumbnails</source>
        <translation>Avec les miniatures des images</translation>
    </message>
</context>
<context>
    <name>ExportSupport</name>
    <message>
        <source>Error #</source>
        <translation>Erreur n° </translation>
    </message>
    <message>
        <source>Error writing export file.</source>
        <translation>Erreur d&apos;écriture du fichier d&apos;exportation.</translation>
    </message>
    <message>
        <source>Error opening export file.</source>
        <translation>Erreur d&apos;ouverture du fichier d&apos;exportation.</translation>
    </message>
</context>
<context>
    <name>FileLayer</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a folder, a pipe or a device)</source>
        <translation>%1 n&apos;est pas un fichier ordinaire (un dossier, un tube ou un périphérique)</translation>
    </message>
    <message>
        <source>%1 is larger than a file of its kind can be</source>
        <translation>%1 est plus grand qu&apos;un fichier de ce type ne peut l&apos;être</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
</context>
<context>
    <name>GradeDescriptionsDialog</name>
    <message>
        <source>Condition/Quality Ratings</source>
        <translation>Notes d&apos;état et de qualité</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Médiocre</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Mauvais</translation>
    </message>
</context>
<context>
    <name>HtmlStylePresets</name>
    <message>
        <source>Error in RemovePresets</source>
        <translation>Erreur dans RemovePresets</translation>
    </message>
    <message>
        <source>9:Subscript out of range</source>
        <translation>9 : Indice hors limites</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import - %1</source>
        <translation>Importer - %1</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>&amp;Feuille :</translation>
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
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Point-virgule</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Vertical bar (|)</source>
        <translation>Barre verticale (|)</translation>
    </message>
    <message>
        <source>First line holds the column names</source>
        <translation>La première ligne contient les noms des colonnes</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>&amp;Encodage :</translation>
    </message>
    <message>
        <source>&amp;Delimiter:</source>
        <translation>&amp;Séparateur :</translation>
    </message>
    <message>
        <source>Preview of the file</source>
        <translation>Aperçu du fichier</translation>
    </message>
    <message>
        <source>Problems found</source>
        <translation>Problèmes trouvés</translation>
    </message>
    <message>
        <source>Skip those lines</source>
        <translation>Ignorer ces lignes</translation>
    </message>
    <message>
        <source>Update the tape already there</source>
        <translation>Mettre à jour la bande existante</translation>
    </message>
    <message>
        <source>Add them anyway</source>
        <translation>Les ajouter quand même</translation>
    </message>
    <message>
        <source>Index# already &amp;there:</source>
        <translation>N° d&apos;index &amp;déjà présent :</translation>
    </message>
    <message>
        <source>&amp;Import lines with problems, leaving those fields empty</source>
        <translation>&amp;Importer les lignes à problèmes, champs vides</translation>
    </message>
    <message>
        <source>&amp;Store characters the catalogue lacks in their nearest form</source>
        <translation>Enregistrer les caractères inconnus du catalogue sous leur forme la plus &amp;proche</translation>
    </message>
    <message>
        <source>Tapes imported</source>
        <translation>Bandes importées</translation>
    </message>
    <message>
        <source>Save &amp;Lines Not Imported...</source>
        <translation>Enregistrer les lignes &amp;non importées...</translation>
    </message>
    <message>
        <source>&amp;Add Tapes</source>
        <translation>&amp;Ajouter les bandes</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Ann&amp;uler l&apos;importation</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Field of column %1, &quot;%2&quot;</source>
        <translation>Champ de la colonne %1, « %2 »</translation>
    </message>
    <message>
        <source>Field of column %1</source>
        <translation>Champ de la colonne %1</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>1 tape will be added</source>
        <translation>1 bande sera ajoutée</translation>
    </message>
    <message>
        <source>%1 tapes will be added</source>
        <translation>%1 bandes seront ajoutées</translation>
    </message>
    <message>
        <source>1 tape will be updated</source>
        <translation>1 bande sera mise à jour</translation>
    </message>
    <message>
        <source>%1 tapes will be updated</source>
        <translation>%1 bandes seront mises à jour</translation>
    </message>
    <message>
        <source>1 line will be skipped</source>
        <translation>1 ligne sera ignorée</translation>
    </message>
    <message>
        <source>%1 lines will be skipped</source>
        <translation>%1 lignes seront ignorées</translation>
    </message>
    <message>
        <source>1 line has problems.</source>
        <translation>1 ligne pose problème.</translation>
    </message>
    <message>
        <source>%1 lines have problems.</source>
        <translation>%1 lignes posent problème.</translation>
    </message>
    <message>
        <source>%1 lines name an Index# already in the catalogue, %2 one that comes earlier in the file.</source>
        <translation>%1 lignes portent un n° d&apos;index déjà présent dans le catalogue, %2 un n° qui figure plus haut dans le fichier.</translation>
    </message>
    <message>
        <source>%1 lines hold characters the catalogue cannot store; their nearest forms: %2</source>
        <translation>%1 lignes contiennent des caractères que le catalogue ne peut pas enregistrer ; leurs formes les plus proches : %2</translation>
    </message>
    <message>
        <source>Line %1, column %2 (&quot;%3&quot;): %4</source>
        <translation>Ligne %1, colonne %2 (« %3 ») : %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... et %1 de plus.</translation>
    </message>
    <message>
        <source> - not imported</source>
        <translation> - non importées</translation>
    </message>
    <message>
        <source>Comma-delimited (csv)</source>
        <translation>Séparé par des virgules (csv)</translation>
    </message>
    <message>
        <source>1 tape was added.</source>
        <translation>1 bande a été ajoutée.</translation>
    </message>
    <message>
        <source>%1 tapes were added.</source>
        <translation>%1 bandes ont été ajoutées.</translation>
    </message>
    <message>
        <source>1 tape was updated.</source>
        <translation>1 bande a été mise à jour.</translation>
    </message>
    <message>
        <source>%1 tapes were updated.</source>
        <translation>%1 bandes ont été mises à jour.</translation>
    </message>
    <message>
        <source>The import was stopped: %1</source>
        <translation>L&apos;importation a été interrompue : %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The import was taken back.</source>
        <translation>L&apos;importation a été annulée.</translation>
    </message>
    <message>
        <source>The import could not be taken back.</source>
        <translation>L&apos;importation n&apos;a pas pu être annulée.</translation>
    </message>
    <message>
        <source>The import is kept and is finished when the catalogue is next opened: %1</source>
        <translation>L&apos;importation est conservée et sera achevée à la prochaine ouverture du catalogue : %1</translation>
    </message>
    <message>
        <source>The import is taken back when the catalogue is next opened.</source>
        <translation>L&apos;importation sera annulée à la prochaine ouverture du catalogue.</translation>
    </message>
</context>
<context>
    <name>ImportSession</name>
    <message>
        <source>The sheet cannot be read out: %1</source>
        <translation>La feuille ne peut pas être lue : %1</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>Le fichier dépasse %1 Mo.</translation>
    </message>
    <message>
        <source>Choose a column for Index# or for Label: a tape needs at least one of them.</source>
        <translation>Choisissez une colonne pour le n° d&apos;index ou pour l&apos;intitulé : une bande a besoin d&apos;au moins l&apos;un des deux.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ne peut pas être écrit : %2</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>%1 is not a file that can be imported (a folder, pipe or device).</source>
        <translation>%1 n&apos;est pas un fichier qui peut être importé (un dossier, un tube ou un périphérique).</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Le fichier ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>Le fichier dépasse %1 Mo.</translation>
    </message>
</context>
<context>
    <name>InstanceFolder</name>
    <message>
        <source>no private folder can be made in %1: %2</source>
        <translation>impossible de créer un dossier privé dans %1 : %2</translation>
    </message>
    <message>
        <source>the folder made in %1 is not private</source>
        <translation>le dossier créé dans %1 n&apos;est pas privé</translation>
    </message>
</context>
<context>
    <name>JobProgressDialog</name>
    <message>
        <source>Printing or Searching</source>
        <translation>Impression ou recherche</translation>
    </message>
    <message>
        <source>Searching or Printing...</source>
        <translation>Recherche ou impression en cours...</translation>
    </message>
    <message>
        <source>Printing Page # or # documents found</source>
        <translation>Impression de la page # ou # documents trouvés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Searching database...</source>
        <translation>Recherche dans la base de données...</translation>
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
        <translation>À gauche</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Au centre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>À droite</translation>
    </message>
    <message>
        <source>Spread across</source>
        <translation>Réparti sur la largeur</translation>
    </message>
</context>
<context>
    <name>LabelFile</name>
    <message>
        <source>The value of &quot;%1&quot; is not a number from %2 to %3.</source>
        <translation>La valeur de « %1 » n&apos;est pas un nombre de %2 à %3.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not a whole number.</source>
        <translation>La valeur de « %1 » n&apos;est pas un nombre entier.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not true or false.</source>
        <translation>La valeur de « %1 » n&apos;est ni true ni false.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not a text of at most %2 characters.</source>
        <translation>La valeur de « %1 » n&apos;est pas un texte d&apos;au plus %2 caractères.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; is not known: %2</source>
        <translation>La valeur de « %1 » est inconnue : %2</translation>
    </message>
    <message>
        <source>A label size is not a pair of numbers.</source>
        <translation>Une taille d&apos;étiquette n&apos;est pas une paire de nombres.</translation>
    </message>
    <message>
        <source>A label size is out of range.</source>
        <translation>Une taille d&apos;étiquette est hors limites.</translation>
    </message>
    <message>
        <source>The paper &quot;%1&quot; is not A4 or Letter.</source>
        <translation>Le papier « %1 » n&apos;est ni A4 ni Letter.</translation>
    </message>
    <message>
        <source>A sheet has no name.</source>
        <translation>Une planche n&apos;a pas de nom.</translation>
    </message>
    <message>
        <source>A layout has no name.</source>
        <translation>Une mise en page n&apos;a pas de nom.</translation>
    </message>
    <message>
        <source>A layout has more than %1 fields.</source>
        <translation>Une mise en page a plus de %1 champs.</translation>
    </message>
    <message>
        <source>It is not a valid JSON file (%1 at byte %2).</source>
        <translation>Ce n&apos;est pas un fichier JSON valide (%1 à l&apos;octet %2).</translation>
    </message>
    <message>
        <source>It holds no settings object.</source>
        <translation>Il ne contient aucun objet de réglages.</translation>
    </message>
    <message>
        <source>It was written in format %1, which this version does not read.</source>
        <translation>Il a été écrit au format %1, que cette version ne lit pas.</translation>
    </message>
    <message>
        <source>It has more than %1 sheets.</source>
        <translation>Il a plus de %1 planches.</translation>
    </message>
    <message>
        <source>It has more than %1 layouts.</source>
        <translation>Il a plus de %1 mises en page.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It is larger than a label layouts file can be.</source>
        <translation>Il est plus grand que ne peut l&apos;être un fichier de mises en page d&apos;étiquettes.</translation>
    </message>
    <message>
        <source>The label layouts file could not be read:<byte value="xd"/>
%1<byte value="xd"/>
%2<byte value="xd"/>
The built-in layouts are used; the file is kept as &quot;%3&quot; when the layouts are next saved.</source>
        <translation>Le fichier des mises en page d&apos;étiquettes n&apos;a pas pu être lu :<byte value="xd"/>
%1<byte value="xd"/>
%2<byte value="xd"/>
Les mises en page intégrées sont utilisées ; le fichier sera conservé sous le nom « %3 » au prochain enregistrement des mises en page.</translation>
    </message>
    <message>
        <source>The label layouts could not be saved to &quot;%1&quot;:<byte value="xd"/>
%2</source>
        <translation>Les mises en page d&apos;étiquettes n&apos;ont pas pu être enregistrées dans « %1 » :<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The damaged label layouts file could not be kept as &quot;%1&quot;:<byte value="xd"/>
%2</source>
        <translation>Le fichier endommagé des mises en page d&apos;étiquettes n&apos;a pas pu être conservé sous le nom « %1 » :<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>LabelGeometry</name>
    <message>
        <source>A4 plain paper</source>
        <translation>Papier ordinaire A4</translation>
    </message>
    <message>
        <source>Letter plain paper</source>
        <translation>Papier ordinaire Letter</translation>
    </message>
    <message>
        <source>A4, 3 x 7 labels of 63.5 x 38.1 mm</source>
        <translation>A4, 3 x 7 étiquettes de 63,5 x 38,1 mm</translation>
    </message>
    <message>
        <source>A4, 2 x 7 labels of 99.1 x 38.1 mm</source>
        <translation>A4, 2 x 7 étiquettes de 99,1 x 38,1 mm</translation>
    </message>
    <message>
        <source>A4, 4 x 5 round labels of 40 mm</source>
        <translation>A4, 4 x 5 étiquettes rondes de 40 mm</translation>
    </message>
    <message>
        <source>Letter, 3 x 10 labels of 2 5/8 x 1 in</source>
        <translation>Letter, 3 x 10 étiquettes de 2 5/8 x 1 po</translation>
    </message>
    <message>
        <source>Letter, 2 x 5 labels of 4 x 2 in</source>
        <translation>Letter, 2 x 5 étiquettes de 4 x 2 po</translation>
    </message>
    <message>
        <source>A size of the labels or the sheet is out of range.</source>
        <translation>Une taille des étiquettes ou de la planche est hors limites.</translation>
    </message>
    <message>
        <source>A sheet holds 1 to %1 labels across and 1 to %2 down.</source>
        <translation>Une planche contient de 1 à %1 étiquettes en largeur et de 1 à %2 en hauteur.</translation>
    </message>
    <message>
        <source>The label has no size.</source>
        <translation>L&apos;étiquette n&apos;a pas de taille.</translation>
    </message>
    <message>
        <source>The labels do not fit on the sheet: labels of %1 x %2 mm, paper of %3 x %4 mm.</source>
        <translation>Les étiquettes ne tiennent pas sur la planche : étiquettes de %1 x %2 mm, papier de %3 x %4 mm.</translation>
    </message>
</context>
<context>
    <name>LabelLayout</name>
    <message>
        <source>Index#</source>
        <translation>N° d&apos;index</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Intitulé</translation>
    </message>
    <message>
        <source>Reel Size</source>
        <translation>Taille de bobine</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Track Format</source>
        <translation>Format de piste</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Tape Condition</source>
        <translation>État de la bande</translation>
    </message>
    <message>
        <source>Audio Quality</source>
        <translation>Qualité audio</translation>
    </message>
    <message>
        <source>Comments (track list)</source>
        <translation>Commentaires (liste des titres)</translation>
    </message>
    <message>
        <source>Spine strip</source>
        <translation>Bande de dos</translation>
    </message>
    <message>
        <source>Front card</source>
        <translation>Carte de face</translation>
    </message>
    <message>
        <source>Reel hub label</source>
        <translation>Étiquette du moyeu de bobine</translation>
    </message>
    <message>
        <source>5&quot; box</source>
        <translation>Boîte 5&quot;</translation>
    </message>
    <message>
        <source>7&quot; box</source>
        <translation>Boîte 7&quot;</translation>
    </message>
    <message>
        <source>10½&quot; box</source>
        <translation>Boîte 10½&quot;</translation>
    </message>
    <message>
        <source>Spine</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Reel hub</source>
        <translation>Moyeu de bobine</translation>
    </message>
    <message>
        <source> ft</source>
        <translation> pi</translation>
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
        <translation>Mise en page d&apos;étiquette</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Champs</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Same line</source>
        <translation>Même ligne</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>&amp;Add Field</source>
        <translation>&amp;Ajouter un champ</translation>
    </message>
    <message>
        <source>&amp;Remove Field</source>
        <translation>&amp;Retirer le champ</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Vers le &amp;haut</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Vers le &amp;bas</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Shrink texts to at &amp;least:</source>
        <translation>Réduire les textes jusqu&apos;à au &amp;moins :</translation>
    </message>
    <message>
        <source>&amp;Edge inside the label:</source>
        <translation>Marge &amp;intérieure de l&apos;étiquette :</translation>
    </message>
    <message>
        <source>&amp;Centre the texts from top to bottom</source>
        <translation>&amp;Centrer les textes de haut en bas</translation>
    </message>
    <message>
        <source>Size in points</source>
        <translation>Taille en points</translation>
    </message>
    <message>
        <source>The layout needs a name.</source>
        <translation>La mise en page a besoin d&apos;un nom.</translation>
    </message>
    <message>
        <source>There is already a layout named &quot;%1&quot;.</source>
        <translation>Il existe déjà une mise en page nommée « %1 ».</translation>
    </message>
</context>
<context>
    <name>LabelSampleView</name>
    <message>
        <source>Sample label</source>
        <translation>Exemple d&apos;étiquette</translation>
    </message>
    <message>
        <source>Some text is shortened to fit</source>
        <translation>Certains textes sont raccourcis pour tenir</translation>
    </message>
</context>
<context>
    <name>LabelsWindow</name>
    <message>
        <source>Choose a layout and a sheet.</source>
        <translation>Choisissez une mise en page et une planche.</translation>
    </message>
    <message>
        <source>There are no tapes to label.</source>
        <translation>Il n&apos;y a aucune bande à étiqueter.</translation>
    </message>
    <message>
        <source>1 label</source>
        <translation>1 étiquette</translation>
    </message>
    <message>
        <source>%1 labels</source>
        <translation>%1 étiquettes</translation>
    </message>
    <message>
        <source>1 sheet</source>
        <translation>1 planche</translation>
    </message>
    <message>
        <source>%1 sheets</source>
        <translation>%1 planches</translation>
    </message>
    <message>
        <source>Print Labels</source>
        <translation>Imprimer des étiquettes</translation>
    </message>
    <message>
        <source>Tapes</source>
        <translation>Bandes</translation>
    </message>
    <message>
        <source>The &amp;selected tape</source>
        <translation>La bande &amp;sélectionnée</translation>
    </message>
    <message>
        <source>All &amp;listed tapes (%1)</source>
        <translation>&amp;Toutes les bandes de la liste (%1)</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>T&amp;ype :</translation>
    </message>
    <message>
        <source>&amp;Box:</source>
        <translation>&amp;Boîte :</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Label &amp;width:</source>
        <translation>&amp;Largeur de l&apos;étiquette :</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nouvelle...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>New layout</source>
        <translation>Nouvelle mise en page</translation>
    </message>
    <message>
        <source>Edit layout</source>
        <translation>Modifier la mise en page</translation>
    </message>
    <message>
        <source>Delete layout</source>
        <translation>Supprimer la mise en page</translation>
    </message>
    <message>
        <source>La&amp;yout:</source>
        <translation>Mise en &amp;page :</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Planche</translation>
    </message>
    <message>
        <source>Ed&amp;it...</source>
        <translation>Mo&amp;difier...</translation>
    </message>
    <message>
        <source>New sheet</source>
        <translation>Nouvelle planche</translation>
    </message>
    <message>
        <source>Edit sheet</source>
        <translation>Modifier la planche</translation>
    </message>
    <message>
        <source>Delete sheet</source>
        <translation>Supprimer la planche</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>Pla&amp;nche :</translation>
    </message>
    <message>
        <source>S&amp;tart at label:</source>
        <translation>Commencer à l&apos;éti&amp;quette n° :</translation>
    </message>
    <message>
        <source>&amp;Cutting lines round the labels</source>
        <translation>Lignes de déc&amp;oupe autour des étiquettes</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Aperçu avant impression...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Enregistrer en PD&amp;F...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Label of the tape</source>
        <translation>Étiquette de la bande</translation>
    </message>
    <message>
        <source>Side A<byte value="xd"/>
1. First track<byte value="xd"/>
2. Second track</source>
        <translation>Face A<byte value="xd"/>
1. Premier titre<byte value="xd"/>
2. Deuxième titre</translation>
    </message>
    <message>
        <source>row %1, column %2 of %3 x %4</source>
        <translation>ligne %1, colonne %2 sur %3 x %4</translation>
    </message>
    <message>
        <source> on </source>
        <translation> sur </translation>
    </message>
    <message>
        <source>, the paper turned sideways</source>
        <translation>, le papier en paysage</translation>
    </message>
    <message>
        <source>There is no layout for this kind of label; make one with New.</source>
        <translation>Il n&apos;y a pas de mise en page pour ce type d&apos;étiquette ; créez-en une avec Nouvelle.</translation>
    </message>
    <message>
        <source>The labels could not be printed.</source>
        <translation>Les étiquettes n&apos;ont pas pu être imprimées.</translation>
    </message>
    <message>
        <source>The labels could not be written to the PDF file.<byte value="xd"/>
</source>
        <translation>Les étiquettes n&apos;ont pas pu être écrites dans le fichier PDF.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>New layout %1</source>
        <translation>Nouvelle mise en page %1</translation>
    </message>
    <message>
        <source>Delete the layout &quot;%1&quot;?</source>
        <translation>Supprimer la mise en page « %1 » ?</translation>
    </message>
    <message>
        <source>New sheet %1</source>
        <translation>Nouvelle planche %1</translation>
    </message>
    <message>
        <source>Delete the sheet &quot;%1&quot;?</source>
        <translation>Supprimer la planche « %1 » ?</translation>
    </message>
    <message>
        <source>Label hei&amp;ght:</source>
        <translation>&amp;Hauteur de l&apos;étiquette :</translation>
    </message>
    <message>
        <source>Vondle - Tape Labels (%1)</source>
        <translation>Vondle - Étiquettes de bandes (%1)</translation>
    </message>
</context>
<context>
    <name>LimitedEdits</name>
    <message>
        <source>The catalogue cannot store the character &quot;%1&quot; (U+%2).</source>
        <translation>Le catalogue ne peut pas enregistrer le caractère « %1 » (U+%2).</translation>
    </message>
    <message>
        <source>The pasted text was cut: %1 of its %2 characters fit, %3 were left out.</source>
        <translation>Le texte collé a été tronqué : %1 de ses %2 caractères tiennent, %3 ont été omis.</translation>
    </message>
</context>
<context>
    <name>ListRows</name>
    <message>
        <source>Index#</source>
        <translation>N° d&apos;index</translation>
    </message>
    <message>
        <source>Reel</source>
        <translation>Bobine</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Intitulé</translation>
    </message>
    <message>
        <source>Index #</source>
        <translation>N° d&apos;index</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>0% Fragmented</source>
        <translation>0 % fragmenté</translation>
    </message>
    <message>
        <source>% Fragmented</source>
        <translation> % fragmenté</translation>
    </message>
    <message>
        <source>%1K</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source> tape </source>
        <translation> bande </translation>
    </message>
    <message>
        <source> tapes </source>
        <translation> bandes </translation>
    </message>
    <message>
        <source>found</source>
        <translation>trouvée(s)</translation>
    </message>
    <message>
        <source>Item </source>
        <translation>Élément </translation>
    </message>
    <message>
        <source>, Key </source>
        <translation>, clé </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>Export &amp;Report...</source>
        <translation>Exporter un &amp;rapport...</translation>
    </message>
    <message>
        <source>&amp;Print Report...</source>
        <translation>Im&amp;primer un rapport...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Tapes</source>
        <translation>&amp;Bandes</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <source>&amp;View...</source>
        <translation>A&amp;fficher...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Undelete...</source>
        <translation>&amp;Récupérer...</translation>
    </message>
    <message>
        <source>&amp;Search...</source>
        <translation>Re&amp;chercher...</translation>
    </message>
    <message>
        <source>&amp;Load All Records</source>
        <translation>Char&amp;ger toutes les fiches</translation>
    </message>
    <message>
        <source>T&amp;ools</source>
        <translation>Ou&amp;tils</translation>
    </message>
    <message>
        <source>Tool &amp;Options...</source>
        <translation>&amp;Options des outils...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help on Vondle...</source>
        <translation>Aide sur Vondle...</translation>
    </message>
    <message>
        <source>&amp;About Vondle...</source>
        <translation>À &amp;propos de Vondle...</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;her</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>&amp;Load All</source>
        <translation>Tout &amp;charger</translation>
    </message>
    <message>
        <source>Tapes</source>
        <translation>Bandes</translation>
    </message>
    <message>
        <source>Item Info ( * = modified since last purge)</source>
        <translation>Élément ( * = modifié depuis la dernière purge)</translation>
    </message>
    <message>
        <source>Record Count (Non Deleted / Total)</source>
        <translation>Nombre de fiches (non supprimées / total)</translation>
    </message>
    <message>
        <source>Database Size in KBytes</source>
        <translation>Taille de la base de données en Ko</translation>
    </message>
    <message>
        <source>Database Fragmentation</source>
        <translation>Fragmentation de la base de données</translation>
    </message>
    <message>
        <source>Search Status</source>
        <translation>État de la recherche</translation>
    </message>
    <message>
        <source>Vondle - </source>
        <translation>Vondle - </translation>
    </message>
    <message>
        <source>Reel Report.</source>
        <translation>Rapport des bandes.</translation>
    </message>
    <message>
        <source>Export File (</source>
        <translation>Fichier d&apos;exportation (</translation>
    </message>
    <message>
        <source>Tool Error</source>
        <translation>Erreur d&apos;outil</translation>
    </message>
    <message>
        <source>Error Launching tool:</source>
        <translation>Erreur au lancement de l&apos;outil :</translation>
    </message>
    <message>
        <source>Error #</source>
        <translation>Erreur n° </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>&amp;Undo Import</source>
        <translation>Annuler l&apos;i&amp;mportation</translation>
    </message>
    <message>
        <source>&amp;Back Up Catalogue...</source>
        <translation>&amp;Sauvegarder le catalogue...</translation>
    </message>
    <message>
        <source>Re&amp;store Catalogue...</source>
        <translation>Res&amp;taurer le catalogue...</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>S&amp;tatistiques...</translation>
    </message>
    <message>
        <source>Tape Lists</source>
        <translation>Listes de bandes</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Vondle Backup %1.tar.gz</source>
        <translation>Sauvegarde Vondle %1.tar.gz</translation>
    </message>
    <message>
        <source>Vondle Backup</source>
        <translation>Sauvegarde Vondle</translation>
    </message>
    <message>
        <source>Backing up the catalogue...</source>
        <translation>Sauvegarde du catalogue...</translation>
    </message>
    <message>
        <source>The catalogue was backed up to %1.</source>
        <translation>Le catalogue a été sauvegardé dans %1.</translation>
    </message>
    <message>
        <source>The backup failed: %1</source>
        <translation>La sauvegarde a échoué : %1</translation>
    </message>
    <message>
        <source>The catalogue was not changed.</source>
        <translation>Le catalogue n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>Checking the backup...</source>
        <translation>Vérification de la sauvegarde...</translation>
    </message>
    <message>
        <source>The backup cannot be restored: %1</source>
        <translation>La sauvegarde ne peut pas être restaurée : %1</translation>
    </message>
    <message>
        <source>Replace the catalogue with the backup of %1 (1 tape)?</source>
        <translation>Remplacer le catalogue par la sauvegarde du %1 (1 bande) ?</translation>
    </message>
    <message>
        <source>Replace the catalogue with the backup of %1 (%2 tapes)?</source>
        <translation>Remplacer le catalogue par la sauvegarde du %1 (%2 bandes) ?</translation>
    </message>
    <message>
        <source>The current catalogue is first saved in the backups folder.</source>
        <translation>Le catalogue actuel est d&apos;abord enregistré dans le dossier des sauvegardes.</translation>
    </message>
    <message>
        <source>Restore Catalogue</source>
        <translation>Restaurer le catalogue</translation>
    </message>
    <message>
        <source>The current catalogue cannot be saved first: %1</source>
        <translation>Le catalogue actuel ne peut pas être enregistré d&apos;abord : %1</translation>
    </message>
    <message>
        <source>The catalogue was restored (1 tape).</source>
        <translation>Le catalogue a été restauré (1 bande).</translation>
    </message>
    <message>
        <source>The catalogue was restored (%1 tapes).</source>
        <translation>Le catalogue a été restauré (%1 bandes).</translation>
    </message>
    <message>
        <source>Filter by Index#, Label or comments (Ctrl+F)</source>
        <translation>Filtrer par n° d&apos;index, intitulé ou commentaires (Ctrl+F)</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filtre :</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Print La&amp;bels...</source>
        <translation>Imprimer des éti&amp;quettes...</translation>
    </message>
    <message>
        <source>No tapes yet. Press Add (Ctrl+A) to catalogue the first one.</source>
        <translation>Aucune bande pour l&apos;instant. Appuyez sur Ajouter (Ctrl+A) pour cataloguer la première.</translation>
    </message>
    <message>
        <source>No tapes match the filter.</source>
        <translation>Aucune bande ne correspond au filtre.</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Bul&amp;k Edit...</source>
        <translation>Modification gro&amp;upée...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importation</translation>
    </message>
    <message>
        <source>Edit of %1</source>
        <translation>Modification de %1</translation>
    </message>
    <message>
        <source>Add of 1 tape</source>
        <translation>Ajout d&apos;1 bande</translation>
    </message>
    <message>
        <source>Add of %1 tapes</source>
        <translation>Ajout de %1 bandes</translation>
    </message>
    <message>
        <source>Delete of 1 tape</source>
        <translation>Suppression d&apos;1 bande</translation>
    </message>
    <message>
        <source>Delete of %1 tapes</source>
        <translation>Suppression de %1 bandes</translation>
    </message>
    <message>
        <source>Bulk Edit</source>
        <translation>Modification groupée</translation>
    </message>
    <message>
        <source>Change the checked fields of 1 tape?</source>
        <translation>Modifier les champs cochés d&apos;1 bande ?</translation>
    </message>
    <message>
        <source>Change the checked fields of %1 tapes?</source>
        <translation>Modifier les champs cochés de %1 bandes ?</translation>
    </message>
    <message>
        <source>Bulk Edit of 1 tape</source>
        <translation>Modification groupée d&apos;1 bande</translation>
    </message>
    <message>
        <source>Bulk Edit of %1 tapes</source>
        <translation>Modification groupée de %1 bandes</translation>
    </message>
    <message>
        <source>The comments of 1 tape had no room for all of the text; it was cut.</source>
        <translation>Les commentaires d&apos;1 bande n&apos;avaient pas la place pour tout le texte ; il a été tronqué.</translation>
    </message>
    <message>
        <source>The comments of %1 tapes had no room for all of the text; it was cut.</source>
        <translation>Les commentaires de %1 bandes n&apos;avaient pas la place pour tout le texte ; il a été tronqué.</translation>
    </message>
    <message>
        <source>Undelete of 1 tape</source>
        <translation>Récupération d&apos;1 bande</translation>
    </message>
    <message>
        <source>Undelete of %1 tapes</source>
        <translation>Récupération de %1 bandes</translation>
    </message>
    <message>
        <source>A restore of the catalogue was interrupted; it has now been finished.</source>
        <translation>Une restauration du catalogue a été interrompue ; elle est maintenant terminée.</translation>
    </message>
    <message>
        <source>A restore of the catalogue was interrupted; the catalogue is as it was before it.</source>
        <translation>Une restauration du catalogue a été interrompue ; le catalogue est tel qu&apos;avant.</translation>
    </message>
    <message>
        <source>A restore of the catalogue was interrupted and cannot be finished: %1</source>
        <translation>Une restauration du catalogue a été interrompue et ne peut pas être terminée : %1</translation>
    </message>
    <message>
        <source>The catalogue is not opened, so that none of its files is lost.</source>
        <translation>Le catalogue n&apos;est pas ouvert, afin qu&apos;aucun de ses fichiers ne soit perdu.</translation>
    </message>
    <message>
        <source>Export S&amp;elected...</source>
        <translation>E&amp;xporter la sélection...</translation>
    </message>
    <message>
        <source>Print Se&amp;lected...</source>
        <translation>Imprimer la sé&amp;lection...</translation>
    </message>
    <message>
        <source>Selected Reels.</source>
        <translation>Bandes choisies.</translation>
    </message>
    <message>
        <source>Printing 1 tape</source>
        <translation>Impression d&apos;une bande</translation>
    </message>
    <message>
        <source>Printing %1 tapes</source>
        <translation>Impression de %1 bandes</translation>
    </message>
    <message>
        <source>Vondle - 1 tape</source>
        <translation>Vondle - 1 bande</translation>
    </message>
    <message>
        <source>Vondle - %1 tapes</source>
        <translation>Vondle - %1 bandes</translation>
    </message>
    <message>
        <source>Saved Sea&amp;rches</source>
        <translation>Recherches &amp;enregistrées</translation>
    </message>
    <message>
        <source>These files could not be read:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
The defaults are used in their place, and the files are left as they are.</source>
        <translation>Ces fichiers n&apos;ont pas pu être lus :<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Les valeurs par défaut sont utilisées à leur place, et les fichiers sont laissés tels quels.</translation>
    </message>
    <message>
        <source>The catalogue is open in a window of Vondle, so it was not purged.<byte value="xd"/>
Close that window, then purge again.</source>
        <translation>Le catalogue est ouvert dans une fenêtre de Vondle ; il n&apos;a donc pas été purgé.<byte value="xd"/>
Fermez cette fenêtre, puis purgez à nouveau.</translation>
    </message>
    <message>
        <source>Vondle cannot make sure that it runs only once: %1</source>
        <translation>Vondle ne peut pas s&apos;assurer qu&apos;il ne s&apos;exécute qu&apos;une seule fois : %1</translation>
    </message>
    <message>
        <source>It ends, so that two copies never change the catalogue at once.</source>
        <translation>Il se ferme, afin que deux copies ne modifient jamais le catalogue en même temps.</translation>
    </message>
    <message>
        <source>Vondle</source>
        <translation>Vondle</translation>
    </message>
    <message>
        <source>No tapes match the saved search &quot;%1&quot;.</source>
        <translation>Aucune bande ne correspond à la recherche enregistrée « %1 ».</translation>
    </message>
    <message>
        <source>The automatic backup into %1 failed: %2</source>
        <translation>La sauvegarde automatique dans %1 a échoué : %2</translation>
    </message>
    <message>
        <source>Vondle closes all the same; the catalogue itself is not changed, and the next close tries again.</source>
        <translation>Vondle se ferme quand même ; le catalogue lui-même n&apos;est pas modifié, et la prochaine fermeture réessaiera.</translation>
    </message>
    <message>
        <source>&amp;Manage Saved Searches...</source>
        <translation>&amp;Gérer les recherches enregistrées...</translation>
    </message>
    <message>
        <source>The selected tapes could not be printed.</source>
        <translation>Les bandes sélectionnées n&apos;ont pas pu être imprimées.</translation>
    </message>
    <message>
        <source>The selected tapes could not be written to the PDF file.</source>
        <translation>Les bandes sélectionnées n&apos;ont pas pu être écrites dans le fichier PDF.</translation>
    </message>
    <message>
        <source>The catalogue was closed, so that nothing is written over the change before it is finished. Close Vondle and start it again.</source>
        <translation>Le catalogue a été fermé, afin que rien ne soit écrit par-dessus la modification avant qu&apos;elle soit achevée. Quittez Vondle, puis relancez-le.</translation>
    </message>
    <message>
        <source>Tidying up after the restore did not finish: %1. The restored catalogue is safe on the disk; the files the restore set aside are removed when Vondle next starts.</source>
        <translation>Le rangement après la restauration n&apos;a pas pu être achevé : %1. Le catalogue restauré est en sécurité sur le disque ; les fichiers mis de côté par la restauration seront supprimés au prochain démarrage de Vondle.</translation>
    </message>
    <message>
        <source>The catalogue was closed, so that nothing is written before the stopped change is taken back. Close Vondle and start it again.</source>
        <translation>Le catalogue a été fermé, afin que rien ne soit écrit avant que la modification interrompue soit annulée. Quittez Vondle, puis relancez-le.</translation>
    </message>
</context>
<context>
    <name>PageLayout</name>
    <message>
        <source>Page </source>
        <translation>Page </translation>
    </message>
</context>
<context>
    <name>PictureStore</name>
    <message>
        <source>The picture &quot;%1&quot; is missing.</source>
        <translation>L&apos;image « %1 » est introuvable.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture: %2</source>
        <translation>« %1 » ne peut pas être lu comme image : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large a picture to show (%2 x %3 pixels).</source>
        <translation>« %1 » est une image trop grande pour être affichée (%2 x %3 pixels).</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It is larger than a pictures list can be.</source>
        <translation>Il est plus grand que ne peut l&apos;être une liste d&apos;images.</translation>
    </message>
    <message>
        <source>It is not a valid JSON file.</source>
        <translation>Ce n&apos;est pas un fichier JSON valide.</translation>
    </message>
    <message>
        <source>It was written in a format this version does not read.</source>
        <translation>Il a été écrit dans un format que cette version ne lit pas.</translation>
    </message>
    <message>
        <source>A tape&apos;s entry is not valid: %1</source>
        <translation>L&apos;entrée d&apos;une bande n&apos;est pas valide : %1</translation>
    </message>
    <message>
        <source>A picture&apos;s entry is not valid: %1</source>
        <translation>L&apos;entrée d&apos;une image n&apos;est pas valide : %1</translation>
    </message>
    <message>
        <source>The pictures list &quot;%1&quot; could not be read:<byte value="xd"/>
%2<byte value="xd"/>
No pictures are shown or changed until it is mended or removed.</source>
        <translation>La liste d&apos;images « %1 » n&apos;a pas pu être lue :<byte value="xd"/>
%2<byte value="xd"/>
Aucune image n&apos;est affichée ni modifiée tant qu&apos;elle n&apos;est pas réparée ou supprimée.</translation>
    </message>
    <message>
        <source>The pictures folder &quot;%1&quot; could not be made.</source>
        <translation>Le dossier d&apos;images « %1 » n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>The pictures list &quot;%1&quot; could not be saved:<byte value="xd"/>
%2</source>
        <translation>La liste d&apos;images « %1 » n&apos;a pas pu être enregistrée :<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>A tape keeps at most %1 pictures.</source>
        <translation>Une bande a au plus %1 images.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found.</source>
        <translation>« %1 » est introuvable.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file.</source>
        <translation>« %1 » n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 MB, too large for a picture.</source>
        <translation>« %1 » dépasse %2 Mo, c&apos;est trop grand pour une image.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: %2</source>
        <translation>« %1 » n&apos;a pas pu être lu : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture Vondle can read (PNG, JPEG, WebP and the other kinds Qt reads).</source>
        <translation>« %1 » n&apos;est pas une image que Vondle sait lire (PNG, JPEG, WebP et les autres types que lit Qt).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has too many pixels (%2 x %3); make it smaller first.</source>
        <translation>« %1 » a trop de pixels (%2 x %3) ; réduisez-la d&apos;abord.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into the pictures folder:<byte value="xd"/>
%2</source>
        <translation>« %1 » n&apos;a pas pu être copié dans le dossier d&apos;images :<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The pictures list waits for a purge from %1 to %2 records, but the catalogue holds %3; the pictures are left as they were.</source>
        <translation>La liste d&apos;images attend une purge de %1 à %2 fiches, mais le catalogue en contient %3 ; les images restent telles quelles.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be made.</source>
        <translation>Le dossier « %1 » n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written:<byte value="xd"/>
%2</source>
        <translation>« %1 » n&apos;a pas pu être écrit :<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>PictureViewDialog</name>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Fit Window</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Image : %1</translation>
    </message>
    <message>
        <source>The picture</source>
        <translation>L&apos;image</translation>
    </message>
</context>
<context>
    <name>PicturesPanel</name>
    <message>
        <source>Pictures (drop files here):</source>
        <translation>Images (déposez les fichiers ici) :</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>A&amp;dd Picture...</source>
        <translation>A&amp;jouter une image...</translation>
    </message>
    <message>
        <source>Remove Picture</source>
        <translation>Retirer l&apos;image</translation>
    </message>
    <message>
        <source>Caption...</source>
        <translation>Légende...</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Vers la gauche</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Vers la droite</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Caption of the picture:</source>
        <translation>Légende de l&apos;image :</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture Vondle can read (PNG, JPEG, WebP and the other kinds Qt reads).</source>
        <translation>« %1 » n&apos;est pas une image que Vondle sait lire (PNG, JPEG, WebP et les autres types que lit Qt).</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Load all records on application startup</source>
        <translation>&amp;Charger toutes les fiches au démarrage</translation>
    </message>
    <message>
        <source>Auto &amp;sort on Index field after search operation</source>
        <translation>&amp;Trier automatiquement sur le champ Index après une recherche</translation>
    </message>
    <message>
        <source>Auto &amp;fill comments field when adding a tape</source>
        <translation>&amp;Remplir automatiquement les commentaires à l&apos;ajout d&apos;une bande</translation>
    </message>
    <message>
        <source>&amp;Text...</source>
        <translation>Te&amp;xte...</translation>
    </message>
    <message>
        <source>Tools:</source>
        <translation>Outils :</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Use custom Track Format descriptions</source>
        <translation>Utiliser des descriptions personnalisées des formats de piste</translation>
    </message>
    <message>
        <source>Customize...</source>
        <translation>Personnaliser...</translation>
    </message>
    <message>
        <source>Use custom Condition/Quality ratings</source>
        <translation>Utiliser des notes d&apos;état et de qualité personnalisées</translation>
    </message>
    <message>
        <source>Use custom HTML report table style</source>
        <translation>Utiliser un style personnalisé pour le tableau HTML du rapport</translation>
    </message>
    <message>
        <source>Use custom time format</source>
        <translation>Utiliser un format d&apos;heure personnalisé</translation>
    </message>
    <message>
        <source> tool</source>
        <translation> outil</translation>
    </message>
    <message>
        <source> tools</source>
        <translation> outils</translation>
    </message>
    <message>
        <source>Automatic backup</source>
        <translation>Sauvegarde automatique</translation>
    </message>
    <message>
        <source>&amp;Back up the catalogue when closing:</source>
        <translation>&amp;Sauvegarder le catalogue à la fermeture :</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Une fois par jour</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Une fois par semaine</translation>
    </message>
    <message>
        <source>Backups &amp;kept:</source>
        <translation>Sauvegardes conser&amp;vées :</translation>
    </message>
    <message>
        <source>&amp;Appearance:</source>
        <translation>&amp;Apparence :</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>System follows the desktop&apos;s light or dark setting.</source>
        <translation>Système suit le réglage clair ou sombre du bureau.</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Printing </source>
        <translation>Impression de </translation>
    </message>
    <message>
        <source>PDF Document (pdf)</source>
        <translation>Document PDF (pdf)</translation>
    </message>
    <message>
        <source>Unable to create the PDF file.<byte value="xd"/>
</source>
        <translation>Impossible de créer le fichier PDF.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The description could not be printed.</source>
        <translation>La description n&apos;a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>The description could not be written to the PDF file.<byte value="xd"/>
</source>
        <translation>La description n&apos;a pas pu être écrite dans le fichier PDF.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The printer %1 is not accepting jobs.</source>
        <translation>L&apos;imprimante %1 n&apos;accepte pas de travaux.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped.</source>
        <translation>L&apos;imprimante %1 est arrêtée.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the job.</source>
        <translation>L&apos;imprimante %1 n&apos;a pas pris le travail.</translation>
    </message>
    <message>
        <source>The printer %1 ended the job before it was printed.</source>
        <translation>L&apos;imprimante %1 a mis fin au travail avant son impression.</translation>
    </message>
</context>
<context>
    <name>PrintPreviewWindow</name>
    <message>
        <source>The page as it will be printed</source>
        <translation>La page telle qu&apos;elle sera imprimée</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Scroll the page sideways</source>
        <translation>Faire défiler la page latéralement</translation>
    </message>
    <message>
        <source>Scroll the page up and down</source>
        <translation>Faire défiler la page vers le haut et le bas</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Page </translation>
    </message>
    <message>
        <source> of </source>
        <translation> sur </translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Ajuster à la largeur</translation>
    </message>
</context>
<context>
    <name>Purge</name>
    <message>
        <source>Purge Database</source>
        <translation>Purger la base de données</translation>
    </message>
    <message>
        <source>You have selected to purge the database of all<byte value="xd"/>
tapes that were marked as being deleted.<byte value="xd"/>
<byte value="xd"/>
Are you sure you want to do this?</source>
        <translation>Vous avez choisi de purger la base de données de toutes<byte value="xd"/>
les bandes marquées comme supprimées.<byte value="xd"/>
<byte value="xd"/>
Voulez-vous vraiment le faire ?</translation>
    </message>
    <message>
        <source>Purge Error</source>
        <translation>Erreur de purge</translation>
    </message>
    <message>
        <source>Database was unsuccessfully purged</source>
        <translation>La purge de la base de données a échoué</translation>
    </message>
    <message>
        <source>Vondle</source>
        <translation>Vondle</translation>
    </message>
    <message>
        <source>Database was successfully purged</source>
        <translation>La base de données a été purgée</translation>
    </message>
    <message>
        <source>A backup of the catalogue is saved first, in the backups folder beside the data (the last three are kept).</source>
        <translation>Une sauvegarde du catalogue est d&apos;abord enregistrée dans le dossier des sauvegardes, à côté des données (les trois dernières sont conservées).</translation>
    </message>
    <message>
        <source>The backup before the purge failed: %1</source>
        <translation>La sauvegarde avant la purge a échoué : %1</translation>
    </message>
    <message>
        <source>The database was not purged.</source>
        <translation>La base de données n&apos;a pas été purgée.</translation>
    </message>
    <message>
        <source>The purge is kept and is finished when the catalogue is next opened.</source>
        <translation>La purge est conservée et sera achevée à la prochaine ouverture du catalogue.</translation>
    </message>
</context>
<context>
    <name>RecordStore</name>
    <message>
        <source>The operation was refused in the store&apos;s current state</source>
        <translation>L&apos;opération a été refusée dans l&apos;état actuel du catalogue</translation>
    </message>
    <message>
        <source>The record number is out of range</source>
        <translation>Le numéro de fiche est hors limites</translation>
    </message>
    <message>
        <source>The file ends before the record that was asked for</source>
        <translation>Le fichier se termine avant la fiche demandée</translation>
    </message>
    <message>
        <source>The catalogue is in use by another program</source>
        <translation>Le catalogue est utilisé par un autre programme</translation>
    </message>
    <message>
        <source>An interrupted purge left files that do not match; nothing was changed</source>
        <translation>Une purge interrompue a laissé des fichiers qui ne concordent pas ; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>The file is not a regular file (a folder, device or pipe); nothing was changed</source>
        <translation>Le fichier n&apos;est pas un fichier ordinaire (un dossier, un périphérique ou un tube) ; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>The catalogue&apos;s files are damaged; nothing was changed</source>
        <translation>Les fichiers du catalogue sont endommagés ; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>() - The catalogue&apos;s files are damaged.  No action performed.</source>
        <translation>() - Les fichiers du catalogue sont endommagés.  Aucune action effectuée.</translation>
    </message>
    <message>
        <source>the tape counts cannot be read</source>
        <translation>le nombre de bandes est illisible</translation>
    </message>
    <message>
        <source>the index is missing</source>
        <translation>l&apos;index est absent</translation>
    </message>
    <message>
        <source>the index holds %1 entries for %2 counted tapes</source>
        <translation>l&apos;index contient %1 entrées pour %2 bandes comptées</translation>
    </message>
    <message>
        <source>the index ends part-way through an entry</source>
        <translation>l&apos;index se termine au milieu d&apos;une entrée</translation>
    </message>
    <message>
        <source>the data file is missing</source>
        <translation>le fichier de données est absent</translation>
    </message>
    <message>
        <source>the data file holds %1 tapes for %2 counted tapes</source>
        <translation>le fichier de données contient %1 bandes pour %2 bandes comptées</translation>
    </message>
    <message>
        <source>the data file ends part-way through a tape</source>
        <translation>le fichier de données se termine au milieu d&apos;une bande</translation>
    </message>
    <message>
        <source>%1 tapes are counted as deleted but %2 are marked</source>
        <translation>%1 bandes sont comptées comme supprimées mais %2 sont marquées</translation>
    </message>
    <message>
        <source>%1 index entries hold flags no version writes</source>
        <translation>%1 entrées de l&apos;index portent des indicateurs qu&apos;aucune version n&apos;écrit</translation>
    </message>
</context>
<context>
    <name>SavedSearches</name>
    <message>
        <source>The saved searches file %1 is not a regular file.</source>
        <translation>Le fichier des recherches enregistrées %1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The saved searches file %1 is larger than a saved searches file can be; it was not read. It is left as it is until the saved searches are changed, and then kept as %2.</source>
        <translation>Le fichier des recherches enregistrées %1 est plus grand qu&apos;un tel fichier ne peut l&apos;être ; il n&apos;a pas été lu. Il reste tel quel jusqu&apos;à ce que les recherches enregistrées soient modifiées, puis il est conservé sous le nom %2.</translation>
    </message>
    <message>
        <source>The saved searches file %1 cannot be read.</source>
        <translation>Le fichier des recherches enregistrées %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The file %1 is not a saved searches file; no search was read from it. It is left as it is until the saved searches are changed, and then kept as %2.</source>
        <translation>Le fichier %1 n&apos;est pas un fichier de recherches enregistrées ; aucune recherche n&apos;en a été lue. Il reste tel quel jusqu&apos;à ce que les recherches enregistrées soient modifiées, puis il est conservé sous le nom %2.</translation>
    </message>
    <message>
        <source>The saved searches file %1 is damaged at line %2: %3 of its entries could not be read. The other searches are kept; the file is left as it is until the saved searches are changed, and then kept as %4.</source>
        <translation>Le fichier des recherches enregistrées %1 est endommagé à la ligne %2 : %3 de ses entrées n&apos;ont pas pu être lues. Les autres recherches sont conservées ; le fichier reste tel quel jusqu&apos;à ce que les recherches enregistrées soient modifiées, puis il est conservé sous le nom %4.</translation>
    </message>
    <message>
        <source>A saved search needs a name of at most %1 characters.</source>
        <translation>Une recherche enregistrée doit avoir un nom d&apos;au plus %1 caractères.</translation>
    </message>
    <message>
        <source>No more than %1 searches can be saved.</source>
        <translation>Impossible d&apos;enregistrer plus de %1 recherches.</translation>
    </message>
    <message>
        <source>A search named &quot;%1&quot; is already saved.</source>
        <translation>Une recherche nommée « %1 » est déjà enregistrée.</translation>
    </message>
    <message>
        <source>The saved searches file %1 could not be kept as %2: %3</source>
        <translation>Le fichier des recherches enregistrées %1 n&apos;a pas pu être conservé sous le nom %2 : %3</translation>
    </message>
</context>
<context>
    <name>SavedSearchesDialog</name>
    <message>
        <source>No saved searches</source>
        <translation>Aucune recherche enregistrée</translation>
    </message>
    <message>
        <source>Saved Searches</source>
        <translation>Recherches enregistrées</translation>
    </message>
    <message>
        <source>&amp;Searches:</source>
        <translation>&amp;Recherches :</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>Re&amp;nommer...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Rename Saved Search</source>
        <translation>Renommer la recherche enregistrée</translation>
    </message>
    <message>
        <source>New name of the search:</source>
        <translation>Nouveau nom de la recherche :</translation>
    </message>
    <message>
        <source>The search could not be renamed: %1</source>
        <translation>La recherche n&apos;a pas pu être renommée : %1</translation>
    </message>
    <message>
        <source>Delete Saved Search</source>
        <translation>Supprimer la recherche enregistrée</translation>
    </message>
    <message>
        <source>Delete the saved search &quot;%1&quot;?</source>
        <translation>Supprimer la recherche enregistrée « %1 » ?</translation>
    </message>
    <message>
        <source>The search could not be deleted: %1</source>
        <translation>La recherche n&apos;a pas pu être supprimée : %1</translation>
    </message>
</context>
<context>
    <name>ScriptCommands</name>
    <message>
        <source>vondle: line %1, column %2 (&quot;%3&quot;): %4</source>
        <translation>vondle : ligne %1, colonne %2 (« %3 ») : %4</translation>
    </message>
    <message>
        <source>vondle: line %1: %2</source>
        <translation>vondle : ligne %1 : %2</translation>
    </message>
    <message>
        <source>vondle: ... and %1 more problems.</source>
        <translation>vondle : ... et %1 autres problèmes.</translation>
    </message>
    <message>
        <source>vondle: nothing was imported.</source>
        <translation>vondle : rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>%1 tapes added, %2 updated, %3 lines skipped, %4 lines with problems.</source>
        <translation>%1 bandes ajoutées, %2 mises à jour, %3 lignes ignorées, %4 lignes à problèmes.</translation>
    </message>
    <message>
        <source>vondle: the export&apos;s file name must end in .csv, .txt or .html.</source>
        <translation>vondle : le nom du fichier d&apos;exportation doit se terminer par .csv, .txt ou .html.</translation>
    </message>
    <message>
        <source>vondle: the catalogue holds no tapes to export.</source>
        <translation>vondle : le catalogue ne contient aucune bande à exporter.</translation>
    </message>
    <message>
        <source>%1 tapes exported to %2.</source>
        <translation>%1 bandes exportées vers %2.</translation>
    </message>
    <message>
        <source>vondle: the backup failed: %1</source>
        <translation>vondle : la sauvegarde a échoué : %1</translation>
    </message>
    <message>
        <source>%1 tapes backed up to %2; the archive was read back and checked.</source>
        <translation>%1 bandes sauvegardées dans %2 ; l&apos;archive a été relue et vérifiée.</translation>
    </message>
    <message>
        <source>vondle: the catalogue was not changed.</source>
        <translation>vondle : le catalogue n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>vondle: the backup cannot be restored: %1</source>
        <translation>vondle : la sauvegarde ne peut pas être restaurée : %1</translation>
    </message>
    <message>
        <source>vondle: the current catalogue cannot be saved first: %1</source>
        <translation>vondle : le catalogue actuel ne peut pas être enregistré d&apos;abord : %1</translation>
    </message>
    <message>
        <source>The catalogue was restored from %1 (%2 tapes); the one before it is saved as %3.</source>
        <translation>Le catalogue a été restauré depuis %1 (%2 bandes) ; le précédent est enregistré sous %3.</translation>
    </message>
    <message>
        <source>vondle: the catalogue is open in a window of Vondle; close it first.</source>
        <translation>vondle : le catalogue est ouvert dans une fenêtre de Vondle ; fermez-la d&apos;abord.</translation>
    </message>
    <message>
        <source>vondle: cannot make sure that no window has the catalogue open: %1</source>
        <translation>vondle : impossible de s&apos;assurer qu&apos;aucune fenêtre n&apos;a ouvert le catalogue : %1</translation>
    </message>
    <message>
        <source>vondle: a restore of the catalogue was interrupted; it has now been finished.</source>
        <translation>vondle : une restauration du catalogue a été interrompue ; elle est maintenant terminée.</translation>
    </message>
    <message>
        <source>vondle: a restore of the catalogue was interrupted; the catalogue is as it was before it.</source>
        <translation>vondle : une restauration du catalogue a été interrompue ; le catalogue est tel qu&apos;il était avant.</translation>
    </message>
    <message>
        <source>vondle: a restore of the catalogue was interrupted and cannot be finished: %1</source>
        <translation>vondle : une restauration du catalogue a été interrompue et ne peut pas être terminée : %1</translation>
    </message>
    <message>
        <source>vondle: the catalogue was restored, but the restored preferences cannot be read: %1</source>
        <translation>vondle : le catalogue a été restauré, mais les préférences restaurées ne peuvent pas être lues : %1</translation>
    </message>
    <message>
        <source>vondle: the import is kept and is finished when the catalogue is next opened; do not import the file again.</source>
        <translation>vondle : l&apos;importation est conservée et sera achevée à la prochaine ouverture du catalogue ; n&apos;importez pas le fichier une seconde fois.</translation>
    </message>
    <message>
        <source>vondle: tidying up after the restore did not finish: %1; the files it set aside are removed at the next start.</source>
        <translation>vondle : le rangement après la restauration n&apos;a pas pu être achevé : %1 ; les fichiers mis de côté seront supprimés au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Inde&amp;x Expresion:</source>
        <translation>E&amp;xpression d&apos;index :</translation>
    </message>
    <message>
        <source>&amp;Label Keywords:</source>
        <translation>Mots-clés de l&apos;&amp;intitulé :</translation>
    </message>
    <message>
        <source>Co&amp;mments Keywords:</source>
        <translation>Mots-clés des co&amp;mmentaires :</translation>
    </message>
    <message>
        <source>L&amp;ength:</source>
        <translation>&amp;Longueur :</translation>
    </message>
    <message>
        <source>R&amp;unning Time:</source>
        <translation>&amp;Durée :</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>pieds</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Approx</source>
        <translation>Environ</translation>
    </message>
    <message>
        <source>Exactly</source>
        <translation>Exactement</translation>
    </message>
    <message>
        <source>Reel Si&amp;ze</source>
        <translation>Taille de &amp;bobine</translation>
    </message>
    <message>
        <source>S&amp;peed:</source>
        <translation>&amp;Vitesse :</translation>
    </message>
    <message>
        <source>Audio &amp;Quality:</source>
        <translation>&amp;Qualité audio :</translation>
    </message>
    <message>
        <source>&amp;Tape Condition:</source>
        <translation>É&amp;tat de la bande :</translation>
    </message>
    <message>
        <source>Track &amp;Format:</source>
        <translation>&amp;Format de piste :</translation>
    </message>
    <message>
        <source>Re&amp;cording Source:</source>
        <translation>Source d&apos;en&amp;registrement :</translation>
    </message>
    <message>
        <source>&amp;Blank?</source>
        <translation>Vier&amp;ge ?</translation>
    </message>
    <message>
        <source>Source Logic:</source>
        <translation>Logique des sources :</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>ET</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OU</translation>
    </message>
    <message>
        <source>Only</source>
        <translation>Seulement</translation>
    </message>
    <message>
        <source>Global Logic: </source>
        <translation>Logique globale : </translation>
    </message>
    <message>
        <source>&amp;AND</source>
        <translation>&amp;ET</translation>
    </message>
    <message>
        <source>&amp;OR</source>
        <translation>&amp;OU</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>Re&amp;chercher</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>Réi&amp;nitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>No matches found!<byte value="xd"/>
<byte value="xd"/>
Redo your search criteria and try again.</source>
        <translation>Aucune correspondance !<byte value="xd"/>
<byte value="xd"/>
Modifiez vos critères de recherche et réessayez.</translation>
    </message>
    <message>
        <source>Sa&amp;ve Search...</source>
        <translation>Enregi&amp;strer la recherche...</translation>
    </message>
    <message>
        <source>Loa&amp;d Search</source>
        <translation>Charger une recherc&amp;he</translation>
    </message>
    <message>
        <source>Save Search</source>
        <translation>Enregistrer la recherche</translation>
    </message>
    <message>
        <source>Name of the search:</source>
        <translation>Nom de la recherche :</translation>
    </message>
    <message>
        <source>A search named &quot;%1&quot; is already saved. Replace it?</source>
        <translation>Une recherche nommée « %1 » est déjà enregistrée. La remplacer ?</translation>
    </message>
    <message>
        <source>The search could not be saved: %1</source>
        <translation>La recherche n&apos;a pas pu être enregistrée : %1</translation>
    </message>
</context>
<context>
    <name>SearchEngine</name>
    <message>
        <source> tapes found</source>
        <translation> bandes trouvées</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Your preferences could not be saved to %1.<byte value="xd"/>
The file keeps what it held; they are saved again with the next change.</source>
        <translation>Vos préférences n&apos;ont pas pu être enregistrées dans %1.<byte value="xd"/>
Le fichier garde son contenu ; elles seront enregistrées à nouveau à la prochaine modification.</translation>
    </message>
    <message>
        <source>Your preferences could not be saved to %1.<byte value="xd"/>
%2.<byte value="xd"/>
The file is left as it is, so changes to the preferences are not saved.</source>
        <translation>Vos préférences n&apos;ont pas pu être enregistrées dans %1.<byte value="xd"/>
%2.<byte value="xd"/>
Le fichier est laissé tel quel ; les modifications des préférences ne sont donc pas enregistrées.</translation>
    </message>
</context>
<context>
    <name>SheetStockDialog</name>
    <message>
        <source>Label Sheet</source>
        <translation>Planche d&apos;étiquettes</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier :</translation>
    </message>
    <message>
        <source>as many as fit</source>
        <translation>autant que possible</translation>
    </message>
    <message>
        <source>Labels &amp;across:</source>
        <translation>Étiquettes en &amp;largeur :</translation>
    </message>
    <message>
        <source>Labels &amp;down:</source>
        <translation>Étiquettes en &amp;hauteur :</translation>
    </message>
    <message>
        <source>the box&apos;s label</source>
        <translation>l&apos;étiquette de la boîte</translation>
    </message>
    <message>
        <source>Label &amp;width:</source>
        <translation>Largeur de l&apos;é&amp;tiquette :</translation>
    </message>
    <message>
        <source>Label &amp;height:</source>
        <translation>Ha&amp;uteur de l&apos;étiquette :</translation>
    </message>
    <message>
        <source>&amp;Left margin:</source>
        <translation>Marge &amp;gauche :</translation>
    </message>
    <message>
        <source>&amp;Top margin:</source>
        <translation>Marge &amp;supérieure :</translation>
    </message>
    <message>
        <source>&amp;Gap across:</source>
        <translation>&amp;Espacement horizontal :</translation>
    </message>
    <message>
        <source>Gap d&amp;own:</source>
        <translation>Espacement &amp;vertical :</translation>
    </message>
    <message>
        <source>The sheet needs a name.</source>
        <translation>La planche a besoin d&apos;un nom.</translation>
    </message>
    <message>
        <source>There is already a sheet named &quot;%1&quot;.</source>
        <translation>Il existe déjà une planche nommée « %1 ».</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>it was given no name to listen under</source>
        <translation>aucun nom d&apos;écoute ne lui a été donné</translation>
    </message>
</context>
<context>
    <name>Spreadsheet</name>
    <message>
        <source>The file is not a spreadsheet that can be read (.ods or .xlsx).</source>
        <translation>Le fichier n&apos;est pas un classeur lisible (.ods ou .xlsx).</translation>
    </message>
    <message>
        <source>The spreadsheet has more than 1000 sheets.</source>
        <translation>Le classeur a plus de 1000 feuilles.</translation>
    </message>
    <message>
        <source>The spreadsheet has no sheets.</source>
        <translation>Le classeur n&apos;a aucune feuille.</translation>
    </message>
    <message>
        <source>The spreadsheet has too many texts.</source>
        <translation>Le classeur contient trop de textes.</translation>
    </message>
    <message>
        <source>The spreadsheet has no %1.</source>
        <translation>Le classeur n&apos;a pas de %1.</translation>
    </message>
    <message>
        <source>The spreadsheet has no sheet %1.</source>
        <translation>Le classeur n&apos;a pas de feuille %1.</translation>
    </message>
    <message>
        <source>The spreadsheet is damaged: a cell names a text it does not hold.</source>
        <translation>Le classeur est endommagé : une cellule désigne un texte qu&apos;il ne contient pas.</translation>
    </message>
    <message>
        <source>The spreadsheet cannot be read: it is not a zip file.</source>
        <translation>Le classeur ne peut pas être lu : ce n&apos;est pas un fichier zip.</translation>
    </message>
    <message>
        <source>The spreadsheet is damaged: %1</source>
        <translation>Le classeur est endommagé : %1</translation>
    </message>
    <message>
        <source>The spreadsheet unpacks to more than %1 MB.</source>
        <translation>Le classeur décompressé dépasse %1 Mo.</translation>
    </message>
    <message>
        <source>Row %1 has a cell longer than %2 characters.</source>
        <translation>La ligne %1 a une cellule de plus de %2 caractères.</translation>
    </message>
    <message>
        <source>Row %1 has more than %2 columns.</source>
        <translation>La ligne %1 a plus de %2 colonnes.</translation>
    </message>
    <message>
        <source>The sheet holds more than %1 MB of text.</source>
        <translation>La feuille contient plus de %1 Mo de texte.</translation>
    </message>
    <message>
        <source>The sheet cannot be read out: %1</source>
        <translation>La feuille ne peut pas être lue : %1</translation>
    </message>
    <message>
        <source>The spreadsheet cannot be read: %1</source>
        <translation>Le classeur ne peut pas être lu : %1</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Tapes:</source>
        <translation>Bandes :</translation>
    </message>
    <message>
        <source>Blank tapes:</source>
        <translation>Bandes vierges :</translation>
    </message>
    <message>
        <source>Total length:</source>
        <translation>Longueur totale :</translation>
    </message>
    <message>
        <source>Total running time:</source>
        <translation>Durée totale :</translation>
    </message>
    <message>
        <source>Breakdowns</source>
        <translation>Répartitions</translation>
    </message>
    <message>
        <source>Tapes by %1</source>
        <translation>Bandes par %1</translation>
    </message>
    <message>
        <source>Tapes</source>
        <translation>Bandes</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Bar chart of tapes by %1</source>
        <translation>Diagramme en barres des bandes par %1</translation>
    </message>
    <message>
        <source>&amp;Copy as Text</source>
        <translation>&amp;Copier en texte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 ft</source>
        <translation>%1 pi</translation>
    </message>
</context>
<context>
    <name>StoreDamage</name>
    <message>
        <source>The catalogue&apos;s files are damaged. Nothing has been changed yet.</source>
        <translation>Les fichiers du catalogue sont endommagés. Rien n&apos;a encore été modifié.</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>manquant</translation>
    </message>
    <message>
        <source>the tape counts cannot be read</source>
        <translation>le nombre de bandes ne peut pas être lu</translation>
    </message>
    <message>
        <source>tapes counted: %1</source>
        <translation>bandes comptées : %1</translation>
    </message>
    <message>
        <source>index entries: %1</source>
        <translation>entrées d&apos;index : %1</translation>
    </message>
    <message>
        <source>, then part of an entry</source>
        <translation>, puis une partie d&apos;une entrée</translation>
    </message>
    <message>
        <source>tapes: %1</source>
        <translation>bandes : %1</translation>
    </message>
    <message>
        <source>, then part of a tape</source>
        <translation>, puis une partie d&apos;une bande</translation>
    </message>
    <message>
        <source>Tapes without an index entry, which the repair brings back: %1</source>
        <translation>Bandes sans entrée d&apos;index, que la réparation récupère : %1</translation>
    </message>
    <message>
        <source>Index entries without tape data, which the repair removes: %1</source>
        <translation>Entrées d&apos;index sans données de bande, que la réparation supprime : %1</translation>
    </message>
    <message>
        <source>Tapes counted but in neither file, which cannot be recovered: %1</source>
        <translation>Bandes comptées mais absentes des deux fichiers, irrécupérables : %1</translation>
    </message>
    <message>
        <source>Tapes in the repaired catalogue: %1</source>
        <translation>Bandes dans le catalogue réparé : %1</translation>
    </message>
    <message>
        <source>Before the repair each file is copied, as found, beside it (its name ending in &quot;.damaged&quot;).</source>
        <translation>Avant la réparation, chaque fichier est copié tel quel à côté de lui (son nom se termine par « .damaged »).</translation>
    </message>
    <message>
        <source>Choose OK to repair now, or Cancel to leave the files as they are.</source>
        <translation>Choisissez OK pour réparer maintenant, ou Annuler pour laisser les fichiers tels quels.</translation>
    </message>
    <message>
        <source>Damaged Catalogue</source>
        <translation>Catalogue endommagé</translation>
    </message>
    <message>
        <source>Tapes counted as deleted: %1, but marked deleted in the index: %2, which the repair counts</source>
        <translation>Bandes comptées comme supprimées : %1, mais marquées supprimées dans l&apos;index : %2, que la réparation compte</translation>
    </message>
    <message>
        <source>Index entries with flags no version writes, which the repair reads as deleted where the flag is not 0: %1</source>
        <translation>Entrées de l&apos;index aux indicateurs qu&apos;aucune version n&apos;écrit, que la réparation lit comme supprimées là où l&apos;indicateur n&apos;est pas 0 : %1</translation>
    </message>
    <message>
        <source>Before the repair each file is copied, as found, to: %1</source>
        <translation>Avant la réparation, chaque fichier est copié, tel qu&apos;il a été trouvé, vers : %1</translation>
    </message>
</context>
<context>
    <name>StyleDialog</name>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Reel Size</source>
        <translation>Taille de bobine</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Trk Format</source>
        <translation>Format piste</translation>
    </message>
    <message>
        <source>Rec Source</source>
        <translation>Source enreg.</translation>
    </message>
    <message>
        <source>Audio Quality</source>
        <translation>Qualité audio</translation>
    </message>
    <message>
        <source>Tape Condition</source>
        <translation>État de la bande</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Intitulé</translation>
    </message>
    <message>
        <source>Tape 1</source>
        <translation>Bande 1</translation>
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
        <translation>Quart de piste stéréo</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>LP</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>My Songs</source>
        <translation>Mes chansons</translation>
    </message>
    <message>
        <source>Tape 2</source>
        <translation>Bande 2</translation>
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
        <translation>Bon</translation>
    </message>
    <message>
        <source>KCW FM Air check</source>
        <translation>Enregistrement d&apos;antenne KCW FM</translation>
    </message>
    <message>
        <source>Custom HTML Table Style</source>
        <translation>Style personnalisé du tableau HTML</translation>
    </message>
    <message>
        <source>Save Preset...</source>
        <translation>Enregistrer le modèle...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Presets:</source>
        <translation>Modèles :</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>Couleur de bordure :</translation>
    </message>
    <message>
        <source>Cell Padding:</source>
        <translation>Marge des cellules :</translation>
    </message>
    <message>
        <source>Text Color:</source>
        <translation>Couleur du texte :</translation>
    </message>
    <message>
        <source>HTML Table Format: </source>
        <translation>Format du tableau HTML : </translation>
    </message>
    <message>
        <source>Header:</source>
        <translation>En-tête :</translation>
    </message>
    <message>
        <source>Row 1:</source>
        <translation>Ligne 1 :</translation>
    </message>
    <message>
        <source>Row 2:</source>
        <translation>Ligne 2 :</translation>
    </message>
    <message>
        <source>Text Horizontal Alignment:</source>
        <translation>Alignement horizontal du texte :</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Text Vertical Alignment:</source>
        <translation>Alignement vertical du texte :</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Couleur de fond :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Enregistrer le modèle</translation>
    </message>
    <message>
        <source>Save changes to curret set?</source>
        <translation>Enregistrer les modifications du modèle actuel ?</translation>
    </message>
    <message>
        <source>Preset Name:</source>
        <translation>Nom du modèle :</translation>
    </message>
    <message>
        <source>Must Select a valid preset name.</source>
        <translation>Choisissez un nom de modèle valide.</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Supprimer le modèle</translation>
    </message>
    <message>
        <source>Delete the selected preset: </source>
        <translation>Supprimer le modèle choisi : </translation>
    </message>
    <message>
        <source>?</source>
        <translation> ?</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>Enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>The style presets could not be saved to %1.</source>
        <translation>Les modèles de style n&apos;ont pas pu être enregistrés dans %1.</translation>
    </message>
</context>
<context>
    <name>TapeEditor</name>
    <message>
        <source>Add Tape</source>
        <translation>Ajouter une bande</translation>
    </message>
    <message>
        <source>&amp;Index#:</source>
        <translation>N° d&apos;&amp;index :</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>Intit&amp;ulé :</translation>
    </message>
    <message>
        <source>&amp;Blank?</source>
        <translation>Vi&amp;erge ?</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>L&amp;ength</source>
        <translation>&amp;Longueur</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>pieds</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>R&amp;unning Time</source>
        <translation>&amp;Durée</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>S&amp;peed</source>
        <translation>&amp;Vitesse</translation>
    </message>
    <message>
        <source>Reel Si&amp;ze</source>
        <translation>Taille de &amp;bobine</translation>
    </message>
    <message>
        <source>&amp;Tape Condition</source>
        <translation>É&amp;tat de la bande</translation>
    </message>
    <message>
        <source>Audio &amp;Quality</source>
        <translation>&amp;Qualité audio</translation>
    </message>
    <message>
        <source>Track &amp;Format</source>
        <translation>&amp;Format de piste</translation>
    </message>
    <message>
        <source>Re&amp;cording Source</source>
        <translation>Source d&apos;en&amp;registrement</translation>
    </message>
    <message>
        <source>Co&amp;mments:</source>
        <translation>Co&amp;mmentaires :</translation>
    </message>
    <message>
        <source>%1b</source>
        <translation>%1 o</translation>
    </message>
    <message>
        <source>Page Break</source>
        <translation>Saut de page</translation>
    </message>
    <message>
        <source>Comment field Length:</source>
        <translation>Longueur du commentaire :</translation>
    </message>
    <message>
        <source>&lt;= 8192b max</source>
        <translation>&lt;= 8192 o max.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>Enregi&amp;strer</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>Réi&amp;nitialiser</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Edit Tape</source>
        <translation>Modifier une bande</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Close with out saving?</source>
        <translation>Fermer sans enregistrer ?</translation>
    </message>
    <message>
        <source>A tape needs an Index# to be added.</source>
        <translation>Une bande a besoin d&apos;un n° d&apos;index pour être ajoutée.</translation>
    </message>
    <message>
        <source>A tape with Index# %1 already exists. Add it anyway?</source>
        <translation>Une bande portant le n° d&apos;index %1 existe déjà. L&apos;ajouter quand même ?</translation>
    </message>
    <message>
        <source>A tape with Index# %1 already exists. Save it anyway?</source>
        <translation>Une bande portant le n° d&apos;index %1 existe déjà. L&apos;enregistrer quand même ?</translation>
    </message>
</context>
<context>
    <name>TapeImport</name>
    <message>
        <source>ignore</source>
        <translation>ignorer</translation>
    </message>
    <message>
        <source>Index#</source>
        <translation>N° d&apos;index</translation>
    </message>
    <message>
        <source>Reel Size</source>
        <translation>Taille de bobine</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Track Format</source>
        <translation>Format de piste</translation>
    </message>
    <message>
        <source>Recording Source</source>
        <translation>Source d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Audio Quality</source>
        <translation>Qualité audio</translation>
    </message>
    <message>
        <source>Tape Condition</source>
        <translation>État de la bande</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Intitulé</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Vierge</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>un champ entre guillemets n&apos;est pas fermé</translation>
    </message>
    <message>
        <source>characters the catalogue cannot store (&quot;%1&quot;, U+%2)</source>
        <translation>caractères que le catalogue ne peut pas enregistrer (« %1 », U+%2)</translation>
    </message>
    <message>
        <source>too long for the field (%1 characters at most)</source>
        <translation>trop long pour le champ (%1 caractères au plus)</translation>
    </message>
    <message>
        <source>not a value of %1</source>
        <translation>pas une valeur de %1</translation>
    </message>
</context>
<context>
    <name>TapeRecord</name>
    <message>
        <source>Half Track Mono</source>
        <translation>Demi-piste mono</translation>
    </message>
    <message>
        <source>Half Track Stereo</source>
        <translation>Demi-piste stéréo</translation>
    </message>
    <message>
        <source>Quarter Track Mono</source>
        <translation>Quart de piste mono</translation>
    </message>
    <message>
        <source>Quarter Track Stereo</source>
        <translation>Quart de piste stéréo</translation>
    </message>
    <message>
        <source>Quarter Track Quad</source>
        <translation>Quart de piste quadri</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Médiocre</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Mauvais</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>LP</source>
        <translation>Disque</translation>
    </message>
    <message>
        <source>CD</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Comp: WAV</source>
        <translation>Comp : WAV</translation>
    </message>
    <message>
        <source>Comp: MIDI</source>
        <translation>Comp : MIDI</translation>
    </message>
    <message>
        <source>???</source>
        <translation>???</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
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
        <translation>    N° d&apos;index: </translation>
    </message>
    <message>
        <source>     Reel Size: </source>
        <translation>        Bobine: </translation>
    </message>
    <message>
        <source>         Label: </source>
        <translation>      Intitulé: </translation>
    </message>
    <message>
        <source>        Length: </source>
        <translation>      Longueur: </translation>
    </message>
    <message>
        <source>         Speed: </source>
        <translation>       Vitesse: </translation>
    </message>
    <message>
        <source>          Time: </source>
        <translation>         Durée: </translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutes</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Tape Condition: </source>
        <translation>    État bande: </translation>
    </message>
    <message>
        <source> Audio Quality: </source>
        <translation> Qualité audio: </translation>
    </message>
    <message>
        <source>  Track Format: </source>
        <translation>  Format piste: </translation>
    </message>
    <message>
        <source>        Source: </source>
        <translation>        Source: </translation>
    </message>
    <message>
        <source>      Comments: ---</source>
        <translation>  Commentaires: ---</translation>
    </message>
    <message>
        <source>      Comments:</source>
        <translation>  Commentaires:</translation>
    </message>
    <message>
        <source>View Tape</source>
        <translation>Afficher une bande</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;dit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Police...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Aperçu avant impression...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Tape description</source>
        <translation>Description de la bande</translation>
    </message>
    <message>
        <source>&lt;---- &amp;Prev</source>
        <translation>&lt;---- &amp;Précédente</translation>
    </message>
    <message>
        <source>&amp;Next ----&gt;</source>
        <translation>&amp;Suivante ----&gt;</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>Poli&amp;ce</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>View Deleted - </source>
        <translation>Afficher une supprimée - </translation>
    </message>
    <message>
        <source>View - </source>
        <translation>Afficher - </translation>
    </message>
    <message>
        <source>  Item </source>
        <translation>  Élément </translation>
    </message>
    <message>
        <source>, Key </source>
        <translation>, clé </translation>
    </message>
    <message>
        <source>Printing &quot;</source>
        <translation>Impression de &quot;</translation>
    </message>
    <message>
        <source>- - - - - - - - - - Page Break - - - - - - - - - -</source>
        <translation>- - - - - - - - - - Saut de page - - - - - - - - - -</translation>
    </message>
    <message>
        <source>Vondle - View %1</source>
        <translation>Vondle - Fiche %1</translation>
    </message>
</context>
<context>
    <name>ToolEditorDialog</name>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>Tool Name:</source>
        <translation>Nom de l&apos;outil :</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>Chemin du programme :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Edit Tool</source>
        <translation>Modifier l&apos;outil</translation>
    </message>
    <message>
        <source>Add Tool</source>
        <translation>Ajouter un outil</translation>
    </message>
    <message>
        <source>All Files|*.*</source>
        <translation>Tous les fichiers|*.*</translation>
    </message>
    <message>
        <source>Program Files (EXE)|*.exe</source>
        <translation>Fichiers programmes (EXE)|*.exe</translation>
    </message>
    <message>
        <source>You must specify a Name and Path.</source>
        <translation>Vous devez indiquer un nom et un chemin.</translation>
    </message>
</context>
<context>
    <name>TrackFormatDescriptionsDialog</name>
    <message>
        <source>Track Format Descriptions</source>
        <translation>Descriptions des formats de piste</translation>
    </message>
    <message>
        <source>Half Track Mono</source>
        <translation>Demi-piste mono</translation>
    </message>
    <message>
        <source>Half Track Stereo</source>
        <translation>Demi-piste stéréo</translation>
    </message>
    <message>
        <source>Quarter Track Mono</source>
        <translation>Quart de piste mono</translation>
    </message>
    <message>
        <source>Quarter Track Stereo</source>
        <translation>Quart de piste stéréo</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Quarter Track Quad</source>
        <translation>Quart de piste quadri</translation>
    </message>
</context>
<context>
    <name>UserGuide</name>
    <message>
        <source>The user&apos;s guide (guide.html) is not installed with this copy of Vondle.</source>
        <translation>Le guide de l&apos;utilisateur (guide.html) n&apos;est pas installé avec cet exemplaire de Vondle.</translation>
    </message>
    <message>
        <source>No program to show the user&apos;s guide was found. It is in %1</source>
        <translation>Aucun programme n&apos;a été trouvé pour afficher le guide de l&apos;utilisateur. Il se trouve dans %1</translation>
    </message>
</context>
</TS>
