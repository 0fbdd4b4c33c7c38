<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!-- A few texts of a German translation, for the translation test. -->
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message><source>&amp;File</source><translation>&amp;Datei</translation></message>
    <message><source>&amp;Add</source><translation>&amp;Hinzufügen</translation></message>
</context>
<context>
    <name>ListRows</name>
    <message><source>Label</source><translation>Beschriftung</translation></message>
</context>
<context>
    <name>TapeEditor</name>
    <message><source>Add Tape</source><translation>Band hinzufügen</translation></message>
</context>
<context>
    <name>SearchDialog</name>
    <message><source>&amp;Search</source><translation>&amp;Suchen</translation></message>
</context>
<context>
    <name>AboutBox</name>
    <message><source>A catalogue for a private collection of open-reel audio tapes.</source><translation>Ein Katalog für eine private Sammlung von Tonbändern.</translation></message>
</context>
</TS>
