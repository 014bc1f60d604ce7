<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gd">
<context>
    <name>About</name>
    <message>
        <source>translator-credits</source>
        <extracomment>Who translated the game into this language, as the About box names them, one line. Give the translators&apos; own names or, for the translations made with the game, &quot;The Ternio developers&quot; in your language; never a team that did not translate it.</extracomment>
        <translation>Eadar-theangachadh: luchd-leasachaidh Ternio</translation>
    </message>
</context>
<context>
    <name>Cells</name>
    <message>
        <source>Top left, %1</source>
        <extracomment>A cell as a screen reader names it, the top row&apos;s left cell, holding a mark: %1 is X or O. Heard, never shown.</extracomment>
        <translation>Gu h-àrd air an taobh chlì, %1</translation>
    </message>
    <message>
        <source>Top, %1</source>
        <extracomment>A cell as a screen reader names it, the top row&apos;s middle cell, holding a mark: %1 is X or O. Heard, never shown.</extracomment>
        <translation>Gu h-àrd sa mheadhan, %1</translation>
    </message>
    <message>
        <source>Top right, %1</source>
        <extracomment>A cell as a screen reader names it, the top row&apos;s right cell, holding a mark: %1 is X or O. Heard, never shown.</extracomment>
        <translation>Gu h-àrd air an taobh deas, %1</translation>
    </message>
    <message>
        <source>Left, %1</source>
        <extracomment>A cell as a screen reader names it, the middle row&apos;s left cell, holding a mark: %1 is X or O. Heard, never shown.</extracomment>
        <translation>Sa mheadhan air an taobh chlì, %1</translation>
    </message>
    <message>
        <source>Centre, %1</source>
        <extracomment>A cell as a screen reader names it, the middle cell of the board, holding a mark: %1 is X or O. Heard, never shown.</extracomment>
        <translation>Sa mheadhan, %1</translation>
    </message>
    <message>
        <source>Right, %1</source>
        <extracomment>A cell as a screen reader names it, the middle row&apos;s right cell, holding a mark: %1 is X or O. Heard, never shown.</extracomment>
        <translation>Sa mheadhan air an taobh deas, %1</translation>
    </message>
    <message>
        <source>Bottom left, %1</source>
        <extracomment>A cell as a screen reader names it, the bottom row&apos;s left cell, holding a mark: %1 is X or O. Heard, never shown.</extracomment>
        <translation>Gu h-ìosal air an taobh chlì, %1</translation>
    </message>
    <message>
        <source>Bottom, %1</source>
        <extracomment>A cell as a screen reader names it, the bottom row&apos;s middle cell, holding a mark: %1 is X or O. Heard, never shown.</extracomment>
        <translation>Gu h-ìosal sa mheadhan, %1</translation>
    </message>
    <message>
        <source>Bottom right, %1</source>
        <extracomment>A cell as a screen reader names it, the bottom row&apos;s right cell, holding a mark: %1 is X or O. Heard, never shown.</extracomment>
        <translation>Gu h-ìosal air an taobh deas, %1</translation>
    </message>
    <message>
        <source>Top left, empty</source>
        <extracomment>A cell as a screen reader names it, the top row&apos;s left cell, while it is free. Heard, never shown.</extracomment>
        <translation>Gu h-àrd air an taobh chlì, falamh</translation>
    </message>
    <message>
        <source>Top, empty</source>
        <extracomment>A cell as a screen reader names it, the top row&apos;s middle cell, while it is free. Heard, never shown.</extracomment>
        <translation>Gu h-àrd sa mheadhan, falamh</translation>
    </message>
    <message>
        <source>Top right, empty</source>
        <extracomment>A cell as a screen reader names it, the top row&apos;s right cell, while it is free. Heard, never shown.</extracomment>
        <translation>Gu h-àrd air an taobh deas, falamh</translation>
    </message>
    <message>
        <source>Left, empty</source>
        <extracomment>A cell as a screen reader names it, the middle row&apos;s left cell, while it is free. Heard, never shown.</extracomment>
        <translation>Sa mheadhan air an taobh chlì, falamh</translation>
    </message>
    <message>
        <source>Centre, empty</source>
        <extracomment>A cell as a screen reader names it, the middle cell of the board, while it is free. Heard, never shown.</extracomment>
        <translation>Sa mheadhan, falamh</translation>
    </message>
    <message>
        <source>Right, empty</source>
        <extracomment>A cell as a screen reader names it, the middle row&apos;s right cell, while it is free. Heard, never shown.</extracomment>
        <translation>Sa mheadhan air an taobh deas, falamh</translation>
    </message>
    <message>
        <source>Bottom left, empty</source>
        <extracomment>A cell as a screen reader names it, the bottom row&apos;s left cell, while it is free. Heard, never shown.</extracomment>
        <translation>Gu h-ìosal air an taobh chlì, falamh</translation>
    </message>
    <message>
        <source>Bottom, empty</source>
        <extracomment>A cell as a screen reader names it, the bottom row&apos;s middle cell, while it is free. Heard, never shown.</extracomment>
        <translation>Gu h-ìosal sa mheadhan, falamh</translation>
    </message>
    <message>
        <source>Bottom right, empty</source>
        <extracomment>A cell as a screen reader names it, the bottom row&apos;s right cell, while it is free. Heard, never shown.</extracomment>
        <translation>Gu h-ìosal air an taobh deas, falamh</translation>
    </message>
    <message>
        <source>%1 top left.</source>
        <extracomment>A move as a screen reader says it: %1 (X or O) has been played in the top row&apos;s left cell. Heard, never shown.</extracomment>
        <translation>%1 gu h-àrd air an taobh chlì.</translation>
    </message>
    <message>
        <source>%1 top.</source>
        <extracomment>A move as a screen reader says it: %1 (X or O) has been played in the top row&apos;s middle cell. Heard, never shown.</extracomment>
        <translation>%1 gu h-àrd sa mheadhan.</translation>
    </message>
    <message>
        <source>%1 top right.</source>
        <extracomment>A move as a screen reader says it: %1 (X or O) has been played in the top row&apos;s right cell. Heard, never shown.</extracomment>
        <translation>%1 gu h-àrd air an taobh deas.</translation>
    </message>
    <message>
        <source>%1 left.</source>
        <extracomment>A move as a screen reader says it: %1 (X or O) has been played in the middle row&apos;s left cell. Heard, never shown.</extracomment>
        <translation>%1 sa mheadhan air an taobh chlì.</translation>
    </message>
    <message>
        <source>%1 centre.</source>
        <extracomment>A move as a screen reader says it: %1 (X or O) has been played in the middle cell of the board. Heard, never shown.</extracomment>
        <translation>%1 sa mheadhan.</translation>
    </message>
    <message>
        <source>%1 right.</source>
        <extracomment>A move as a screen reader says it: %1 (X or O) has been played in the middle row&apos;s right cell. Heard, never shown.</extracomment>
        <translation>%1 sa mheadhan air an taobh deas.</translation>
    </message>
    <message>
        <source>%1 bottom left.</source>
        <extracomment>A move as a screen reader says it: %1 (X or O) has been played in the bottom row&apos;s left cell. Heard, never shown.</extracomment>
        <translation>%1 gu h-ìosal air an taobh chlì.</translation>
    </message>
    <message>
        <source>%1 bottom.</source>
        <extracomment>A move as a screen reader says it: %1 (X or O) has been played in the bottom row&apos;s middle cell. Heard, never shown.</extracomment>
        <translation>%1 gu h-ìosal sa mheadhan.</translation>
    </message>
    <message>
        <source>%1 bottom right.</source>
        <extracomment>A move as a screen reader says it: %1 (X or O) has been played in the bottom row&apos;s right cell. Heard, never shown.</extracomment>
        <translation>%1 gu h-ìosal air an taobh deas.</translation>
    </message>
    <message>
        <source>Top left is taken.</source>
        <extracomment>Said when a key or a click chooses the top row&apos;s left cell, which already holds a mark. Heard, never shown.</extracomment>
        <translation>Tha comharra sa cheàrnag gu h-àrd air an taobh chlì mu thràth.</translation>
    </message>
    <message>
        <source>Top is taken.</source>
        <extracomment>Said when a key or a click chooses the top row&apos;s middle cell, which already holds a mark. Heard, never shown.</extracomment>
        <translation>Tha comharra sa cheàrnag gu h-àrd sa mheadhan mu thràth.</translation>
    </message>
    <message>
        <source>Top right is taken.</source>
        <extracomment>Said when a key or a click chooses the top row&apos;s right cell, which already holds a mark. Heard, never shown.</extracomment>
        <translation>Tha comharra sa cheàrnag gu h-àrd air an taobh deas mu thràth.</translation>
    </message>
    <message>
        <source>Left is taken.</source>
        <extracomment>Said when a key or a click chooses the middle row&apos;s left cell, which already holds a mark. Heard, never shown.</extracomment>
        <translation>Tha comharra sa cheàrnag sa mheadhan air an taobh chlì mu thràth.</translation>
    </message>
    <message>
        <source>Centre is taken.</source>
        <extracomment>Said when a key or a click chooses the middle cell of the board, which already holds a mark. Heard, never shown.</extracomment>
        <translation>Tha comharra sa cheàrnag sa mheadhan mu thràth.</translation>
    </message>
    <message>
        <source>Right is taken.</source>
        <extracomment>Said when a key or a click chooses the middle row&apos;s right cell, which already holds a mark. Heard, never shown.</extracomment>
        <translation>Tha comharra sa cheàrnag sa mheadhan air an taobh deas mu thràth.</translation>
    </message>
    <message>
        <source>Bottom left is taken.</source>
        <extracomment>Said when a key or a click chooses the bottom row&apos;s left cell, which already holds a mark. Heard, never shown.</extracomment>
        <translation>Tha comharra sa cheàrnag gu h-ìosal air an taobh chlì mu thràth.</translation>
    </message>
    <message>
        <source>Bottom is taken.</source>
        <extracomment>Said when a key or a click chooses the bottom row&apos;s middle cell, which already holds a mark. Heard, never shown.</extracomment>
        <translation>Tha comharra sa cheàrnag gu h-ìosal sa mheadhan mu thràth.</translation>
    </message>
    <message>
        <source>Bottom right is taken.</source>
        <extracomment>Said when a key or a click chooses the bottom row&apos;s right cell, which already holds a mark. Heard, never shown.</extracomment>
        <translation>Tha comharra sa cheàrnag gu h-ìosal air an taobh deas mu thràth.</translation>
    </message>
    <message>
        <source>X</source>
        <extracomment>The mark X as a screen reader says it in a sentence: in a cell&apos;s name (&quot;Top left, %1&quot;), in a move (&quot;%1 top left.&quot;) and in the welcome&apos;s choice (&quot;%1 is selected.&quot;). The screen shows X whatever this says. Write what your language&apos;s voice should say: the letter, where the voice reads it as the letter, or the mark&apos;s name (a Russian &quot;крестик&quot;). Listen to the sentences: espeak-ng -v &lt;language&gt; &quot;…&quot; says them, espeak-ng -v &lt;language&gt; -x &quot;…&quot; prints what it says. Heard, never shown.</extracomment>
        <translation>X</translation>
    </message>
    <message>
        <source>O</source>
        <extracomment>The mark O as a screen reader says it in a sentence, as for X above: the screen shows O whatever this says. A voice may read a sentence-initial &quot;O&quot; as a word (the Portuguese article is heard &quot;u&quot;); write what it reads as the letter or the mark&apos;s name (a Russian &quot;нолик&quot;). Heard, never shown.</extracomment>
        <translation>O</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>noughts;crosses;three in a row;board game;</source>
        <extracomment>Search words for the menu and software centres, each followed by a semicolon; keep the semicolons.</extracomment>
        <translation>neoni;croisean;X is O;trì ann an sreath;geama-bùird;</translation>
    </message>
    <message>
        <source>Three in a Row</source>
        <extracomment>The kind of program, in menus beside its name.</extracomment>
        <translation>Trì ann an sreath</translation>
    </message>
    <message>
        <source>Play X or O against the computer on a three-by-three board</source>
        <extracomment>The menu entry&apos;s tooltip.</extracomment>
        <translation>Cluich X no O an aghaidh a’ choimpiutair air bòrd trì air trì</translation>
    </message>
    <message>
        <source>Three in a row against the computer</source>
        <extracomment>One line in software centres.</extracomment>
        <translation>Trì ann an sreath an aghaidh a’ choimpiutair</translation>
    </message>
    <message>
        <source>Ternio is a small board game for one person. You play X or O against the computer on a board of three by three cells; whoever first fills a row, a column or a diagonal with their own mark wins, and a full board without such a line is a tie.</source>
        <extracomment>The software centre&apos;s description, first paragraph.</extracomment>
        <translation>’S e geama-bùird beag do dh’aon neach a th’ ann an Ternio. Cluichidh tu X no O an aghaidh a’ choimpiutair air bòrd trì air trì; buannaichidh an taobh a lìonas sreath, colbh no trastan le a chomharra fhèin an toiseach, agus ma bhios am bòrd làn gun loidhne mar sin, bidh an geama co-ionann.</translation>
    </message>
    <message>
        <source>Who moves first is drawn at random for every game. The computer answers every move at once, and a scoreboard counts the games played, won, lost and tied since the start.</source>
        <extracomment>The software centre&apos;s description, second paragraph.</extracomment>
        <translation>Thèid cò a thòisicheas a thaghadh air thuaiream anns gach geama. Freagraidh an coimpiutair gach gluasad sa bhad, agus cunntaidh clàr nan sgòr na geamannan a chaidh a chluich, a bhuannaich thu, a chaill thu agus a bha co-ionann on a thòisich thu.</translation>
    </message>
    <message>
        <source>Play with the mouse or the keyboard: the digit keys play the cells.</source>
        <extracomment>The software centre&apos;s list of features.</extracomment>
        <translation>Cluich leis an luchag no leis a’ mheur-chlàr: cuiridh na h-iuchraichean 1 gu 9 do chomharra sna ceàrnagan.</translation>
    </message>
    <message>
        <source>Readable by screen readers: every cell says where it is and what it holds.</source>
        <extracomment>The software centre&apos;s list of features.</extracomment>
        <translation>Freagarrach do leughadairean-sgrìn: innsidh gach ceàrnag càit a bheil i agus dè a th’ innte.</translation>
    </message>
    <message>
        <source>Sharp on high-density screens.</source>
        <extracomment>The software centre&apos;s list of features.</extracomment>
        <translation>Geur air sgrìnichean le dùmhlachd àrd.</translation>
    </message>
    <message>
        <source>A won game</source>
        <extracomment>Captions of the software centre&apos;s screenshots.</extracomment>
        <translation>Geama air a bhuannachadh</translation>
    </message>
    <message>
        <source>Choosing X or O</source>
        <extracomment>Caption of the software centre&apos;s screenshot of the welcome window.</extracomment>
        <translation>A’ taghadh X no O</translation>
    </message>
    <message>
        <source>The first release: play X or O against the computer with the mouse or the keyboard, with a screen reader, in %1 languages, with the rules and keys on F1.</source>
        <extracomment>The notes of the first release, in software centres; %1 is the number of languages the game speaks.</extracomment>
        <translation>A’ chiad sgaoileadh: cluich X no O an aghaidh a’ choimpiutair leis an luchag no leis a’ mheur-chlàr, le leughadair-sgrìn, ann an %1 cànan, agus na riaghailtean is na h-iuchraichean air F1.</translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>The font %1 is missing; its texts are drawn in %2 instead. To install it: sudo apt install %3</source>
        <extracomment>Printed on the terminal when a font the language needs is not installed. %1 is the missing font, %2 the one used instead, %3 the Debian packages to install.</extracomment>
        <translation>Tha an cruth-clò %1 a dhìth; thèid an teacsa a tharraing le %2 na àite. Airson a stàladh: sudo apt install %3</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Quit Ternio</source>
        <extracomment>Title of the question before the game window closes.</extracomment>
        <translation>Fàg Ternio</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <extracomment>The question before the game window closes.</extracomment>
        <translation>A bheil thu cinnteach gu bheil thu airson Ternio fhàgail?</translation>
    </message>
    <message>
        <source>YOU WIN !!!</source>
        <extracomment>The result banner when the person won, on one line across the board in the banner&apos;s heavy face, and said by screen readers with the scores. Loud, in capitals where the language has them. The space before &quot;!!!&quot; belongs to this English text alone, not to any language&apos;s typography.</extracomment>
        <translation>BHUANNAICH THU!!!</translation>
    </message>
    <message>
        <source>YOU LOSE !!!</source>
        <extracomment>The result banner when the computer won, on one line across the board in the banner&apos;s heavy face, and said by screen readers. The space before &quot;!!!&quot; belongs to this English text alone.</extracomment>
        <translation>CHAILL THU!!!</translation>
    </message>
    <message>
        <source>IT&apos;S A TIE !!!</source>
        <extracomment>The result banner of a full board without a line, on one line across the board in the banner&apos;s heavy face, and said by screen readers. The space before &quot;!!!&quot; belongs to this English text alone.</extracomment>
        <translation>CO-IONANN!!!</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>Title of the box that says who moves first, at the start of every game.</extracomment>
        <translation>Geama ùr</translation>
    </message>
    <message>
        <source>I will go first this time.</source>
        <extracomment>The text of the box that opens a game, in the computer&apos;s words: it moves first.</extracomment>
        <translation>Tòisichidh mise an turas seo.</translation>
    </message>
    <message>
        <source>You go first this time.</source>
        <extracomment>The text of the box that opens a game: the person moves first.</extracomment>
        <translation>Tòisichidh tusa an turas seo.</translation>
    </message>
    <message>
        <source>YOU WIN !!!</source>
        <comment>spoken</comment>
        <extracomment>The result when the person won, as a screen reader says it before the scores (&quot;Played 1, won 1, …&quot;). The banner&apos;s own text, unless its spelling misleads a voice: capitals without accents, say, that a speech synthesiser stresses wrongly. Then the words as they are said. Heard, never shown.</extracomment>
        <translation>BHUANNAICH THU!!!</translation>
    </message>
    <message>
        <source>YOU LOSE !!!</source>
        <comment>spoken</comment>
        <extracomment>The result when the computer won, as a screen reader says it before the scores. The banner&apos;s own text, unless its spelling misleads a voice (capitals without accents, say). Heard, never shown.</extracomment>
        <translation>CHAILL THU!!!</translation>
    </message>
    <message>
        <source>IT&apos;S A TIE !!!</source>
        <comment>spoken</comment>
        <extracomment>The result of a full board without a line, as a screen reader says it before the scores. The banner&apos;s own text, unless its spelling misleads a voice (capitals without accents, say). Heard, never shown.</extracomment>
        <translation>CO-IONANN!!!</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>How to Play Ternio</source>
        <extracomment>Title of the help box that F1 opens in either window; about 40 characters.</extracomment>
        <translation>Mar a chluicheas tu Ternio</translation>
    </message>
    <message>
        <source>Fill a row, a column or a diagonal with your mark before the computer does; a full board without such a line is a tie.</source>
        <extracomment>The help box&apos;s rule of the game, one sentence; the box grows to fit.</extracomment>
        <translation>Lìon sreath, colbh no trastan le do chomharra mus dèan an coimpiutair sin; ma bhios am bòrd làn gun loidhne mar sin, bidh an geama co-ionann.</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>The help box&apos;s heading before the list of keys.</extracomment>
        <translation>Iuchraichean</translation>
    </message>
    <message>
        <source>1 to 9: play the cells in reading order, 1 the top left and 9 the bottom right cell.</source>
        <extracomment>The help box: the digit keys above the letters; the box grows to fit.</extracomment>
        <translation>1 gu 9: cuir do chomharra sna ceàrnagan a rèir òrdugh an leughaidh; ’s e 1 a’ cheàrnag gu h-àrd air an taobh chlì agus 9 an tè gu h-ìosal air an taobh deas.</translation>
    </message>
    <message>
        <source>Keypad 1 to 9: play the cells by their place on the keypad, 7 8 9 the top row and 1 2 3 the bottom row.</source>
        <extracomment>The help box: the digit keys of the number pad; the box grows to fit. Join the digits of &quot;7 8 9&quot; and &quot;1 2 3&quot; with no-break spaces, so that no line breaks them.</extracomment>
        <translation>1 gu 9 air pada nan àireamh: cuir do chomharra sna ceàrnagan a rèir far a bheil na h-iuchraichean air a’ phada; ’s e 7&#xa0;8&#xa0;9 an t-sreath gu h-àrd agus 1&#xa0;2&#xa0;3 an t-sreath gu h-ìosal.</translation>
    </message>
    <message>
        <source>%1: play again once a game is over.</source>
        <extracomment>The help box: %1 is the access key of the Play Again button, such as &quot;Alt+P&quot;.</extracomment>
        <translation>%1: cluich a-rithist nuair a bhios geama seachad.</translation>
    </message>
    <message>
        <source>%1 or %2: quit, after a question.</source>
        <extracomment>The help box: %1 is the access key of the Quit button, such as &quot;Alt+Q&quot;, %2 the shortcut &quot;Ctrl+Q&quot; as the language writes it.</extracomment>
        <translation>%1 no %2: fàg an-seo; thèid faighneachd dhìot an toiseach.</translation>
    </message>
    <message>
        <source>Enter or Space: press the button that has the focus.</source>
        <extracomment>The help box: the keys that press the button that has the focus, as the keyboard names them.</extracomment>
        <translation>Enter no Space: brùth am putan air a bheil am fòcas.</translation>
    </message>
    <message>
        <source>F1: show this help.</source>
        <extracomment>The help box: the key that opens it.</extracomment>
        <translation>F1: seall a’ chobhair seo.</translation>
    </message>
    <message>
        <source>About Ternio</source>
        <extracomment>The help box&apos;s heading before the version and the licence.</extracomment>
        <translation>Mu Ternio</translation>
    </message>
    <message>
        <source>Version %1, free software under the MIT licence.</source>
        <extracomment>The help box: %1 is the version number, such as &quot;1.0.0&quot;.</extracomment>
        <translation>Tionndadh %1, bathar-bog saor fo cheadachas MIT.</translation>
    </message>
    <message>
        <source>Home page: %1</source>
        <extracomment>The help box: %1 is the project&apos;s web address.</extracomment>
        <translation>Duilleag-dhachaigh: %1</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Games Played:</source>
        <extracomment>Scoreboard caption before the number of games played: 77 pixels in an 8.25-point font.</extracomment>
        <translation>Cluichte:</translation>
    </message>
    <message>
        <source>Games Won:</source>
        <extracomment>Scoreboard caption before the number of games won: 77 pixels in an 8.25-point font.</extracomment>
        <translation>Buannaichte:</translation>
    </message>
    <message>
        <source>Games Lost:</source>
        <extracomment>Scoreboard caption before the number of games lost: 65 pixels in an 8.25-point font.</extracomment>
        <translation>Caillte:</translation>
    </message>
    <message>
        <source>Games Tied:</source>
        <extracomment>Scoreboard caption before the number of games that ended in a tie: 65 pixels in an 8.25-point font.</extracomment>
        <translation>Co-ionann:</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <extracomment>Button that starts the next game: 117 pixels in a 12-point font; &quot;&amp;&quot; marks the access key, which must differ from Quit&apos;s.</extracomment>
        <translation>&amp;Cluich a-rithist</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>Button that ends the game after a question: 117 pixels in a 12-point font; &quot;&amp;&quot; marks the access key.</extracomment>
        <translation>&amp;Fàg an-seo</translation>
    </message>
    <message>
        <source>Welcome to Ternio</source>
        <extracomment>The welcome window&apos;s caption, shown in window lists and window switchers, not in the window itself; room for about 40 characters.</extracomment>
        <translation>Fàilte gu Ternio</translation>
    </message>
    <message>
        <source>Welcome to Ternio!</source>
        <extracomment>The welcome window&apos;s heading: 321 pixels in a 14.25-point font.</extracomment>
        <translation>Fàilte gu Ternio!</translation>
    </message>
    <message>
        <source>Select &apos;X&apos; or &apos;O&apos; and click OK</source>
        <extracomment>Caption of the frame around the choice of mark, on one line in a 9.75-point font and short of the frame&apos;s width, so that the frame&apos;s corners show at both ends. The marks X and O stay.</extracomment>
        <translation>Tagh “X” no “O” is briog air Ceart ma-thà</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The welcome window&apos;s button: 137 pixels in a 14.25-point font.</extracomment>
        <translation>Ceart ma-thà</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; in languages written left to right, &quot;RTL&quot; in those written right to left (such as Arabic, Hebrew and Persian): it mirrors the windows. The toolkit&apos;s own text.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the box saying who moves first. The toolkit&apos;s own text.</extracomment>
        <translation>Ceart ma-thà</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>The button that answers &quot;Are you sure you want to quit?&quot; with yes; &quot;&amp;&quot; marks its access key. The toolkit&apos;s own text.</extracomment>
        <translation>&amp;Tha</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>The button that answers &quot;Are you sure you want to quit?&quot; with no; &quot;&amp;&quot; marks its access key. The toolkit&apos;s own text.</extracomment>
        <translation>&amp;Chan eil</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>ternio: cannot connect to a display</source>
        <extracomment>Printed on the terminal when there is no display to show the game on.</extracomment>
        <translation>ternio: cha ghabh ceangal a dhèanamh ri sgrìn</translation>
    </message>
    <message>
        <source>ternio: cannot start on the platform &quot;%1&quot;: %2</source>
        <extracomment>Printed on the terminal when the window system asked for (in QT_QPA_PLATFORM) does not exist: %1 its name, %2 the toolkit&apos;s own reason and the names there are.</extracomment>
        <translation>ternio: cha ghabh tòiseachadh air an ùrlar “%1”: %2</translation>
    </message>
    <message>
        <source>ternio: the platform &quot;%1&quot; has no screen</source>
        <extracomment>Printed on the terminal when the window system (%1, such as &quot;linuxfb&quot;) offers no screen to show the game on.</extracomment>
        <translation>ternio: chan eil sgrìn aig an ùrlar “%1”</translation>
    </message>
    <message>
        <source>ternio: another program destroyed the window &quot;%1&quot;; the game ends</source>
        <extracomment>Printed on the terminal when another program has destroyed one of the game&apos;s windows, and the game ends: %1 the window&apos;s title, such as &quot;Ternio&quot;.</extracomment>
        <translation>ternio: sgrios prògram eile an uinneag “%1”; thig an geama gu crìch</translation>
    </message>
    <message>
        <source>ternio: ignoring %1=&quot;%2&quot;: the windows fit on a screen at scale factors from %3 to %4 only (a desktop DPI from %5 to %6)</source>
        <extracomment>A warning on the terminal at start, one line: %1 a variable of the environment or the desktop&apos;s setting (Xft.dpi) that sets the size of the windows, %2 its value; %3 and %4 the smallest and the largest scale factor, %5 and %6 the same as dots per inch.</extracomment>
        <translation>ternio: a’ leigeil seachad %1=&quot;%2&quot;: cha bhi àite aig na h-uinneagan air sgrìn ach le factaran sgèileachaidh eadar %3 is %4 (dùmhlachd an deasga eadar %5 is %6 DPI)</translation>
    </message>
</context>
<context>
    <name>ternio::frmTernio</name>
    <message>
        <source>The game is over. Press %1 to play again.</source>
        <extracomment>Said when a key is pressed on the board of a finished game; %1 is the key that presses Play Again, such as &quot;Alt+P&quot;. Heard, never shown.</extracomment>
        <translation>Tha an geama seachad. Brùth %1 airson cluich a-rithist.</translation>
    </message>
    <message>
        <source>Press 1 to 9 to play a cell, row by row from the top left.</source>
        <extracomment>Said when the game window appears, for players who cannot see the board: the digit keys play the cells in reading order. Heard, never shown.</extracomment>
        <translation>Brùth 1 gu 9 gus do chomharra a chur ann an ceàrnag, sreath air shreath on cheàrnag gu h-àrd air an taobh chlì.</translation>
    </message>
    <message>
        <source>Played %1, won %2, lost %3, tied %4.</source>
        <extracomment>Said after the result of a game: the four scores.</extracomment>
        <translation>Geamannan cluichte: %1, buannaichte: %2, caillte: %3, co-ionann: %4.</translation>
    </message>
</context>
<context>
    <name>ternio::frmTernioWelcome</name>
    <message>
        <source>Select &apos;X&apos; or &apos;O&apos; and click OK. %1 is selected.</source>
        <extracomment>The welcome window as a screen reader describes it: the frame&apos;s caption as a sentence, then the mark that is selected (%1: X or O as the screen reader says it, see &quot;Cells&quot;). Say the marks of the first sentence as that text says them. Heard, never shown.</extracomment>
        <translation>Tagh “X” no “O” is briog air Ceart ma-thà. Chaidh %1 a thaghadh.</translation>
    </message>
</context>
</TS>
