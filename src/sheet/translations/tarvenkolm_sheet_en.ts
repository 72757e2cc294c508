<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>SheetCheck</name>
    <message numerus="yes">
        <source>%n exercise(s) checked</source>
        <translation>
            <numerusform>%n exercise checked</numerusform>
            <numerusform>%n exercises checked</numerusform>
        </translation>
    </message>
</context>
</TS>
