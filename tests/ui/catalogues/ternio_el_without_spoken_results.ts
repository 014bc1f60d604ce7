<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>Game</name>
    <message>
        <source>YOU WIN !!!</source>
        <translation>ΝΙΚΗ!!!</translation>
    </message>
    <message>
        <source>YOU LOSE !!!</source>
        <translation>ΗΤΤΑ!!!</translation>
    </message>
    <message>
        <source>IT&apos;S A TIE !!!</source>
        <translation>ΙΣΟΠΑΛΙΑ!!!</translation>
    </message>
    <message>
        <source>IT&apos;S A TIE !!!</source>
        <comment>spoken</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ternio::frmTernio</name>
    <message>
        <source>Played %1, won %2, lost %3, tied %4.</source>
        <translation>Παιχνίδια: %1, κερδισμένα: %2, χαμένα: %3, ισόπαλα: %4.</translation>
    </message>
</context>
</TS>
