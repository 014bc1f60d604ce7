<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ml_IN">
<context>
    <name>About</name>
    <message>
        <source>translator-credits</source>
        <extracomment>Who translated the game into this language, as the About box names them, one line. Give the translators&apos; own names or, for the translations made with the game, &quot;The Ternio developers&quot; in your language; never a team that did not translate it.</extracomment>
        <translation>പരിഭാഷ: Ternio വികസിപ്പിച്ചവർ</translation>
    </message>
</context>
<context>
    <name>Cells</name>
    <message>
        <source>Top left, %1</source>
        <extracomment>A cell as a screen reader names it, the top row&apos;s left cell, holding a mark: %1 is X or O. Heard, never shown.</extracomment>
        <translation>മുകളിലെ വരിയിൽ ഇടത്തെ കളം, %1</translation>
    </message>
    <message>
        <source>Top, %1</source>
        <extracomment>A cell as a screen reader names it, the top row&apos;s middle cell, holding a mark: %1 is X or O. Heard, never shown.</extracomment>
        <translation>മുകളിലെ വരിയിൽ നടുവിലെ കളം, %1</translation>
    </message>
    <message>
        <source>Top right, %1</source>
        <extracomment>A cell as a screen reader names it, the top row&apos;s right cell, holding a mark: %1 is X or O. Heard, never shown.</extracomment>
        <translation>മുകളിലെ വരിയിൽ വലത്തെ കളം, %1</translation>
    </message>
    <message>
        <source>Left, %1</source>
        <extracomment>A cell as a screen reader names it, the middle row&apos;s left cell, holding a mark: %1 is X or O. Heard, never shown.</extracomment>
        <translation>നടുവരിയിൽ ഇടത്തെ കളം, %1</translation>
    </message>
    <message>
        <source>Centre, %1</source>
        <extracomment>A cell as a screen reader names it, the middle cell of the board, holding a mark: %1 is X or O. Heard, never shown.</extracomment>
        <translation>നട്ടനടുവിലെ കളം, %1</translation>
    </message>
    <message>
        <source>Right, %1</source>
        <extracomment>A cell as a screen reader names it, the middle row&apos;s right cell, holding a mark: %1 is X or O. Heard, never shown.</extracomment>
        <translation>നടുവരിയിൽ വലത്തെ കളം, %1</translation>
    </message>
    <message>
        <source>Bottom left, %1</source>
        <extracomment>A cell as a screen reader names it, the bottom row&apos;s left cell, holding a mark: %1 is X or O. Heard, never shown.</extracomment>
        <translation>താഴത്തെ വരിയിൽ ഇടത്തെ കളം, %1</translation>
    </message>
    <message>
        <source>Bottom, %1</source>
        <extracomment>A cell as a screen reader names it, the bottom row&apos;s middle cell, holding a mark: %1 is X or O. Heard, never shown.</extracomment>
        <translation>താഴത്തെ വരിയിൽ നടുവിലെ കളം, %1</translation>
    </message>
    <message>
        <source>Bottom right, %1</source>
        <extracomment>A cell as a screen reader names it, the bottom row&apos;s right cell, holding a mark: %1 is X or O. Heard, never shown.</extracomment>
        <translation>താഴത്തെ വരിയിൽ വലത്തെ കളം, %1</translation>
    </message>
    <message>
        <source>Top left, empty</source>
        <extracomment>A cell as a screen reader names it, the top row&apos;s left cell, while it is free. Heard, never shown.</extracomment>
        <translation>മുകളിലെ വരിയിൽ ഇടത്തെ കളം, ഒഴിഞ്ഞത്</translation>
    </message>
    <message>
        <source>Top, empty</source>
        <extracomment>A cell as a screen reader names it, the top row&apos;s middle cell, while it is free. Heard, never shown.</extracomment>
        <translation>മുകളിലെ വരിയിൽ നടുവിലെ കളം, ഒഴിഞ്ഞത്</translation>
    </message>
    <message>
        <source>Top right, empty</source>
        <extracomment>A cell as a screen reader names it, the top row&apos;s right cell, while it is free. Heard, never shown.</extracomment>
        <translation>മുകളിലെ വരിയിൽ വലത്തെ കളം, ഒഴിഞ്ഞത്</translation>
    </message>
    <message>
        <source>Left, empty</source>
        <extracomment>A cell as a screen reader names it, the middle row&apos;s left cell, while it is free. Heard, never shown.</extracomment>
        <translation>നടുവരിയിൽ ഇടത്തെ കളം, ഒഴിഞ്ഞത്</translation>
    </message>
    <message>
        <source>Centre, empty</source>
        <extracomment>A cell as a screen reader names it, the middle cell of the board, while it is free. Heard, never shown.</extracomment>
        <translation>നട്ടനടുവിലെ കളം, ഒഴിഞ്ഞത്</translation>
    </message>
    <message>
        <source>Right, empty</source>
        <extracomment>A cell as a screen reader names it, the middle row&apos;s right cell, while it is free. Heard, never shown.</extracomment>
        <translation>നടുവരിയിൽ വലത്തെ കളം, ഒഴിഞ്ഞത്</translation>
    </message>
    <message>
        <source>Bottom left, empty</source>
        <extracomment>A cell as a screen reader names it, the bottom row&apos;s left cell, while it is free. Heard, never shown.</extracomment>
        <translation>താഴത്തെ വരിയിൽ ഇടത്തെ കളം, ഒഴിഞ്ഞത്</translation>
    </message>
    <message>
        <source>Bottom, empty</source>
        <extracomment>A cell as a screen reader names it, the bottom row&apos;s middle cell, while it is free. Heard, never shown.</extracomment>
        <translation>താഴത്തെ വരിയിൽ നടുവിലെ കളം, ഒഴിഞ്ഞത്</translation>
    </message>
    <message>
        <source>Bottom right, empty</source>
        <extracomment>A cell as a screen reader names it, the bottom row&apos;s right cell, while it is free. Heard, never shown.</extracomment>
        <translation>താഴത്തെ വരിയിൽ വലത്തെ കളം, ഒഴിഞ്ഞത്</translation>
    </message>
    <message>
        <source>%1 top left.</source>
        <extracomment>A move as a screen reader says it: %1 (X or O) has been played in the top row&apos;s left cell. Heard, never shown.</extracomment>
        <translation>മുകളിലെ വരിയിൽ ഇടത്തെ കളത്തിൽ %1.</translation>
    </message>
    <message>
        <source>%1 top.</source>
        <extracomment>A move as a screen reader says it: %1 (X or O) has been played in the top row&apos;s middle cell. Heard, never shown.</extracomment>
        <translation>മുകളിലെ വരിയിൽ നടുവിലെ കളത്തിൽ %1.</translation>
    </message>
    <message>
        <source>%1 top right.</source>
        <extracomment>A move as a screen reader says it: %1 (X or O) has been played in the top row&apos;s right cell. Heard, never shown.</extracomment>
        <translation>മുകളിലെ വരിയിൽ വലത്തെ കളത്തിൽ %1.</translation>
    </message>
    <message>
        <source>%1 left.</source>
        <extracomment>A move as a screen reader says it: %1 (X or O) has been played in the middle row&apos;s left cell. Heard, never shown.</extracomment>
        <translation>നടുവരിയിൽ ഇടത്തെ കളത്തിൽ %1.</translation>
    </message>
    <message>
        <source>%1 centre.</source>
        <extracomment>A move as a screen reader says it: %1 (X or O) has been played in the middle cell of the board. Heard, never shown.</extracomment>
        <translation>നട്ടനടുവിലെ കളത്തിൽ %1.</translation>
    </message>
    <message>
        <source>%1 right.</source>
        <extracomment>A move as a screen reader says it: %1 (X or O) has been played in the middle row&apos;s right cell. Heard, never shown.</extracomment>
        <translation>നടുവരിയിൽ വലത്തെ കളത്തിൽ %1.</translation>
    </message>
    <message>
        <source>%1 bottom left.</source>
        <extracomment>A move as a screen reader says it: %1 (X or O) has been played in the bottom row&apos;s left cell. Heard, never shown.</extracomment>
        <translation>താഴത്തെ വരിയിൽ ഇടത്തെ കളത്തിൽ %1.</translation>
    </message>
    <message>
        <source>%1 bottom.</source>
        <extracomment>A move as a screen reader says it: %1 (X or O) has been played in the bottom row&apos;s middle cell. Heard, never shown.</extracomment>
        <translation>താഴത്തെ വരിയിൽ നടുവിലെ കളത്തിൽ %1.</translation>
    </message>
    <message>
        <source>%1 bottom right.</source>
        <extracomment>A move as a screen reader says it: %1 (X or O) has been played in the bottom row&apos;s right cell. Heard, never shown.</extracomment>
        <translation>താഴത്തെ വരിയിൽ വലത്തെ കളത്തിൽ %1.</translation>
    </message>
    <message>
        <source>Top left is taken.</source>
        <extracomment>Said when a key or a click chooses the top row&apos;s left cell, which already holds a mark. Heard, never shown.</extracomment>
        <translation>മുകളിലെ വരിയിൽ ഇടത്തെ കളം ഒഴിഞ്ഞതല്ല.</translation>
    </message>
    <message>
        <source>Top is taken.</source>
        <extracomment>Said when a key or a click chooses the top row&apos;s middle cell, which already holds a mark. Heard, never shown.</extracomment>
        <translation>മുകളിലെ വരിയിൽ നടുവിലെ കളം ഒഴിഞ്ഞതല്ല.</translation>
    </message>
    <message>
        <source>Top right is taken.</source>
        <extracomment>Said when a key or a click chooses the top row&apos;s right cell, which already holds a mark. Heard, never shown.</extracomment>
        <translation>മുകളിലെ വരിയിൽ വലത്തെ കളം ഒഴിഞ്ഞതല്ല.</translation>
    </message>
    <message>
        <source>Left is taken.</source>
        <extracomment>Said when a key or a click chooses the middle row&apos;s left cell, which already holds a mark. Heard, never shown.</extracomment>
        <translation>നടുവരിയിൽ ഇടത്തെ കളം ഒഴിഞ്ഞതല്ല.</translation>
    </message>
    <message>
        <source>Centre is taken.</source>
        <extracomment>Said when a key or a click chooses the middle cell of the board, which already holds a mark. Heard, never shown.</extracomment>
        <translation>നട്ടനടുവിലെ കളം ഒഴിഞ്ഞതല്ല.</translation>
    </message>
    <message>
        <source>Right is taken.</source>
        <extracomment>Said when a key or a click chooses the middle row&apos;s right cell, which already holds a mark. Heard, never shown.</extracomment>
        <translation>നടുവരിയിൽ വലത്തെ കളം ഒഴിഞ്ഞതല്ല.</translation>
    </message>
    <message>
        <source>Bottom left is taken.</source>
        <extracomment>Said when a key or a click chooses the bottom row&apos;s left cell, which already holds a mark. Heard, never shown.</extracomment>
        <translation>താഴത്തെ വരിയിൽ ഇടത്തെ കളം ഒഴിഞ്ഞതല്ല.</translation>
    </message>
    <message>
        <source>Bottom is taken.</source>
        <extracomment>Said when a key or a click chooses the bottom row&apos;s middle cell, which already holds a mark. Heard, never shown.</extracomment>
        <translation>താഴത്തെ വരിയിൽ നടുവിലെ കളം ഒഴിഞ്ഞതല്ല.</translation>
    </message>
    <message>
        <source>Bottom right is taken.</source>
        <extracomment>Said when a key or a click chooses the bottom row&apos;s right cell, which already holds a mark. Heard, never shown.</extracomment>
        <translation>താഴത്തെ വരിയിൽ വലത്തെ കളം ഒഴിഞ്ഞതല്ല.</translation>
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
        <translation>X O കളി;ടിക് ടാക് ടോ;tic tac toe;വട്ടവും ഗുണനവും;വട്ടം;ഗുണനചിഹ്നം;മൂന്ന് നിര;ബോർഡ് കളി;</translation>
    </message>
    <message>
        <source>Three in a Row</source>
        <extracomment>The kind of program, in menus beside its name.</extracomment>
        <translation>X O കളി</translation>
    </message>
    <message>
        <source>Play X or O against the computer on a three-by-three board</source>
        <extracomment>The menu entry&apos;s tooltip.</extracomment>
        <translation>മൂന്നു-മൂന്നു കളങ്ങളുള്ള ബോർഡിൽ കമ്പ്യൂട്ടറിനെതിരെ X ആയോ O ആയോ കളിക്കുക</translation>
    </message>
    <message>
        <source>Three in a row against the computer</source>
        <extracomment>One line in software centres.</extracomment>
        <translation>കമ്പ്യൂട്ടറിനെതിരെ X O കളി</translation>
    </message>
    <message>
        <source>Ternio is a small board game for one person. You play X or O against the computer on a board of three by three cells; whoever first fills a row, a column or a diagonal with their own mark wins, and a full board without such a line is a tie.</source>
        <extracomment>The software centre&apos;s description, first paragraph.</extracomment>
        <translation>ഒരാൾക്കു കളിക്കാവുന്ന ഒരു ചെറിയ ബോർഡ് കളിയാണ് Ternio. മൂന്നു-മൂന്നു കളങ്ങളുള്ള ബോർഡിൽ നിങ്ങൾ കമ്പ്യൂട്ടറിനെതിരെ X ആയോ O ആയോ കളിക്കുന്നു; ഒരു വരിയോ നിരയോ കോണോടുകോൺ വരയോ സ്വന്തം അടയാളം കൊണ്ട് ആദ്യം നിറയ്ക്കുന്നവർ ജയിക്കും, അങ്ങനെയൊരു വരയില്ലാതെ ബോർഡ് നിറഞ്ഞാൽ കളി സമനിലയാകും.</translation>
    </message>
    <message>
        <source>Who moves first is drawn at random for every game. The computer answers every move at once, and a scoreboard counts the games played, won, lost and tied since the start.</source>
        <extracomment>The software centre&apos;s description, second paragraph.</extracomment>
        <translation>ഓരോ കളിയിലും ആദ്യം ആര് കളിക്കണമെന്ന് നറുക്കിട്ട് തീരുമാനിക്കുന്നു. കമ്പ്യൂട്ടർ ഓരോ നീക്കത്തിനും ഉടൻ മറുപടി നൽകും; തുടക്കം മുതൽ കളിച്ചതും ജയിച്ചതും തോറ്റതും സമനിലയായതുമായ കളികൾ ഒരു സ്കോർബോർഡ് എണ്ണുന്നു.</translation>
    </message>
    <message>
        <source>Play with the mouse or the keyboard: the digit keys play the cells.</source>
        <extracomment>The software centre&apos;s list of features.</extracomment>
        <translation>മൗസ് കൊണ്ടോ കീബോർഡ് കൊണ്ടോ കളിക്കാം: അക്കക്കീകൾ കൊണ്ട് കളങ്ങളിൽ കളിക്കാം.</translation>
    </message>
    <message>
        <source>Readable by screen readers: every cell says where it is and what it holds.</source>
        <extracomment>The software centre&apos;s list of features.</extracomment>
        <translation>സ്ക്രീൻ റീഡറുകൾക്കൊപ്പം പ്രവർത്തിക്കും: ഓരോ കളവും താൻ എവിടെയാണെന്നും തന്നിൽ എന്താണെന്നും പറയും.</translation>
    </message>
    <message>
        <source>Sharp on high-density screens.</source>
        <extracomment>The software centre&apos;s list of features.</extracomment>
        <translation>ഉയർന്ന പിക്സൽ സാന്ദ്രതയുള്ള സ്ക്രീനുകളിലും തെളിമയോടെ.</translation>
    </message>
    <message>
        <source>A won game</source>
        <extracomment>Captions of the software centre&apos;s screenshots.</extracomment>
        <translation>ജയിച്ച ഒരു കളി</translation>
    </message>
    <message>
        <source>Choosing X or O</source>
        <extracomment>Caption of the software centre&apos;s screenshot of the welcome window.</extracomment>
        <translation>X അല്ലെങ്കിൽ O തിരഞ്ഞെടുക്കൽ</translation>
    </message>
    <message>
        <source>The first release: play X or O against the computer with the mouse or the keyboard, with a screen reader, in %1 languages, with the rules and keys on F1.</source>
        <extracomment>The notes of the first release, in software centres; %1 is the number of languages the game speaks.</extracomment>
        <translation>ആദ്യ പതിപ്പ്: മൗസ് കൊണ്ടോ കീബോർഡ് കൊണ്ടോ, സ്ക്രീൻ റീഡറിന്റെ സഹായത്തോടെയും, %1 ഭാഷകളിൽ കമ്പ്യൂട്ടറിനെതിരെ X ആയോ O ആയോ കളിക്കാം; നിയമങ്ങളും കീകളും F1 അമർത്തിയാൽ കാണാം.</translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>The font %1 is missing; its texts are drawn in %2 instead. To install it: sudo apt install %3</source>
        <extracomment>Printed on the terminal when a font the language needs is not installed. %1 is the missing font, %2 the one used instead, %3 the Debian packages to install.</extracomment>
        <translation>%1 എന്ന അക്ഷരരൂപം ലഭ്യമല്ല; അതിലെ എഴുത്തുകൾ പകരം %2 ഉപയോഗിച്ച് വരയ്ക്കുന്നു. ഇൻസ്റ്റാൾ ചെയ്യാൻ: sudo apt install %3</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Quit Ternio</source>
        <extracomment>Title of the question before the game window closes.</extracomment>
        <translation>Ternio അടയ്ക്കുക</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <extracomment>The question before the game window closes.</extracomment>
        <translation>Ternio ശരിക്കും അടയ്ക്കണോ?</translation>
    </message>
    <message>
        <source>YOU WIN !!!</source>
        <extracomment>The result banner when the person won, on one line across the board in the banner&apos;s heavy face, and said by screen readers with the scores. Loud, in capitals where the language has them. The space before &quot;!!!&quot; belongs to this English text alone, not to any language&apos;s typography.</extracomment>
        <translation>നിങ്ങൾ ജയിച്ചു!!!</translation>
    </message>
    <message>
        <source>YOU LOSE !!!</source>
        <extracomment>The result banner when the computer won, on one line across the board in the banner&apos;s heavy face, and said by screen readers. The space before &quot;!!!&quot; belongs to this English text alone.</extracomment>
        <translation>നിങ്ങൾ തോറ്റു!!!</translation>
    </message>
    <message>
        <source>IT&apos;S A TIE !!!</source>
        <extracomment>The result banner of a full board without a line, on one line across the board in the banner&apos;s heavy face, and said by screen readers. The space before &quot;!!!&quot; belongs to this English text alone.</extracomment>
        <translation>കളി സമനിലയിൽ!!!</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>Title of the box that says who moves first, at the start of every game.</extracomment>
        <translation>പുതിയ കളി</translation>
    </message>
    <message>
        <source>I will go first this time.</source>
        <extracomment>The text of the box that opens a game, in the computer&apos;s words: it moves first.</extracomment>
        <translation>ഇത്തവണ ഞാൻ ആദ്യം കളിക്കും.</translation>
    </message>
    <message>
        <source>You go first this time.</source>
        <extracomment>The text of the box that opens a game: the person moves first.</extracomment>
        <translation>ഇത്തവണ നിങ്ങൾ ആദ്യം കളിക്കൂ.</translation>
    </message>
    <message>
        <source>YOU WIN !!!</source>
        <comment>spoken</comment>
        <extracomment>The result when the person won, as a screen reader says it before the scores (&quot;Played 1, won 1, …&quot;). The banner&apos;s own text, unless its spelling misleads a voice: capitals without accents, say, that a speech synthesiser stresses wrongly. Then the words as they are said. Heard, never shown.</extracomment>
        <translation>നിങ്ങൾ ജയിച്ചു!!!</translation>
    </message>
    <message>
        <source>YOU LOSE !!!</source>
        <comment>spoken</comment>
        <extracomment>The result when the computer won, as a screen reader says it before the scores. The banner&apos;s own text, unless its spelling misleads a voice (capitals without accents, say). Heard, never shown.</extracomment>
        <translation>നിങ്ങൾ തോറ്റു!!!</translation>
    </message>
    <message>
        <source>IT&apos;S A TIE !!!</source>
        <comment>spoken</comment>
        <extracomment>The result of a full board without a line, as a screen reader says it before the scores. The banner&apos;s own text, unless its spelling misleads a voice (capitals without accents, say). Heard, never shown.</extracomment>
        <translation>കളി സമനിലയിൽ!!!</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>About Ternio</source>
        <extracomment>The help box&apos;s heading before the version and the licence.</extracomment>
        <translation>Ternio-യെക്കുറിച്ച്</translation>
    </message>
    <message>
        <source>Version %1, free software under the MIT licence.</source>
        <extracomment>The help box: %1 is the version number, such as &quot;1.0.0&quot;.</extracomment>
        <translation>പതിപ്പ്&#xa0; %1, MIT ലൈസൻസിലുള്ള സ്വതന്ത്ര സോഫ്റ്റ്‌വെയർ.</translation>
    </message>
    <message>
        <source>Home page: %1</source>
        <extracomment>The help box: %1 is the project&apos;s web address.</extracomment>
        <translation>വെബ്സൈറ്റ്: %1</translation>
    </message>
    <message>
        <source>Fill a row, a column or a diagonal with your mark before the computer does; a full board without such a line is a tie.</source>
        <extracomment>The help box&apos;s rule of the game, one sentence; the box grows to fit.</extracomment>
        <translation>കമ്പ്യൂട്ടറിനു മുമ്പേ ഒരു വരിയോ നിരയോ കോണോടുകോൺ വരയോ നിങ്ങളുടെ അടയാളം കൊണ്ട് നിറയ്ക്കുക; അങ്ങനെയൊരു വരയില്ലാതെ ബോർഡ് നിറഞ്ഞാൽ കളി സമനിലയാകും.</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>The help box&apos;s heading before the list of keys.</extracomment>
        <translation>കീകൾ</translation>
    </message>
    <message>
        <source>1 to 9: play the cells in reading order, 1 the top left and 9 the bottom right cell.</source>
        <extracomment>The help box: the digit keys above the letters; the box grows to fit.</extracomment>
        <translation>1 മുതൽ 9 വരെ: വായിക്കുന്ന ക്രമത്തിൽ കളങ്ങളിൽ കളിക്കുക; 1 മുകളിൽ ഇടത്തെ കളവും 9 താഴെ വലത്തെ കളവും.</translation>
    </message>
    <message>
        <source>Keypad 1 to 9: play the cells by their place on the keypad, 7 8 9 the top row and 1 2 3 the bottom row.</source>
        <extracomment>The help box: the digit keys of the number pad; the box grows to fit. Join the digits of &quot;7 8 9&quot; and &quot;1 2 3&quot; with no-break spaces, so that no line breaks them.</extracomment>
        <translation>കീപാഡിലെ 1 മുതൽ 9 വരെ: കീ ഇരിക്കുന്ന അതേ സ്ഥാനത്തുള്ള കളത്തിൽ കളിക്കുക; 7&#xa0;8&#xa0;9 മുകളിലെ വരിയും 1&#xa0;2&#xa0;3 താഴത്തെ വരിയും.</translation>
    </message>
    <message>
        <source>%1: play again once a game is over.</source>
        <extracomment>The help box: %1 is the access key of the Play Again button, such as &quot;Alt+P&quot;.</extracomment>
        <translation>%1: കളി കഴിഞ്ഞാൽ വീണ്ടും കളിക്കുക.</translation>
    </message>
    <message>
        <source>%1 or %2: quit, after a question.</source>
        <extracomment>The help box: %1 is the access key of the Quit button, such as &quot;Alt+Q&quot;, %2 the shortcut &quot;Ctrl+Q&quot; as the language writes it.</extracomment>
        <translation>%1 അല്ലെങ്കിൽ %2: ഉറപ്പാക്കിയ ശേഷം Ternio അടയ്ക്കുക.</translation>
    </message>
    <message>
        <source>Enter or Space: press the button that has the focus.</source>
        <extracomment>The help box: the keys that press the button that has the focus, as the keyboard names them.</extracomment>
        <translation>Enter അല്ലെങ്കിൽ Space: ഫോക്കസിലുള്ള ബട്ടൺ അമർത്തുക.</translation>
    </message>
    <message>
        <source>F1: show this help.</source>
        <extracomment>The help box: the key that opens it.</extracomment>
        <translation>F1: ഈ സഹായം തുറക്കുക.</translation>
    </message>
    <message>
        <source>How to Play Ternio</source>
        <extracomment>Title of the help box that F1 opens in either window; about 40 characters.</extracomment>
        <translation>Ternio കളിക്കേണ്ട വിധം</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Games Played:</source>
        <extracomment>Scoreboard caption before the number of games played: 77 pixels in an 8.25-point font.</extracomment>
        <translation>കളികൾ:</translation>
    </message>
    <message>
        <source>Games Won:</source>
        <extracomment>Scoreboard caption before the number of games won: 77 pixels in an 8.25-point font.</extracomment>
        <translation>ജയം:</translation>
    </message>
    <message>
        <source>Games Lost:</source>
        <extracomment>Scoreboard caption before the number of games lost: 65 pixels in an 8.25-point font.</extracomment>
        <translation>തോൽവി:</translation>
    </message>
    <message>
        <source>Games Tied:</source>
        <extracomment>Scoreboard caption before the number of games that ended in a tie: 65 pixels in an 8.25-point font.</extracomment>
        <translation>സമനില:</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <extracomment>Button that starts the next game: 117 pixels in a 12-point font; &quot;&amp;&quot; marks the access key, which must differ from Quit&apos;s.</extracomment>
        <translation>ഒരു കളി കൂടി(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>Button that ends the game after a question: 117 pixels in a 12-point font; &quot;&amp;&quot; marks the access key.</extracomment>
        <translation>അടയ്ക്കുക(&amp;Q)</translation>
    </message>
    <message>
        <source>Welcome to Ternio</source>
        <extracomment>The welcome window&apos;s caption, shown in window lists and window switchers, not in the window itself; room for about 40 characters.</extracomment>
        <translation>Ternio-യിലേക്ക് സ്വാഗതം</translation>
    </message>
    <message>
        <source>Welcome to Ternio!</source>
        <extracomment>The welcome window&apos;s heading: 321 pixels in a 14.25-point font.</extracomment>
        <translation>Ternio-യിലേക്ക് സ്വാഗതം!</translation>
    </message>
    <message>
        <source>Select &apos;X&apos; or &apos;O&apos; and click OK</source>
        <extracomment>Caption of the frame around the choice of mark, on one line in a 9.75-point font and short of the frame&apos;s width, so that the frame&apos;s corners show at both ends. The marks X and O stay.</extracomment>
        <translation>“X” / “O” തിരഞ്ഞെടുത്ത് ശരി അമർത്തുക</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The welcome window&apos;s button: 137 pixels in a 14.25-point font.</extracomment>
        <translation>ശരി</translation>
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
        <translation>ശരി</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>The button that answers &quot;Are you sure you want to quit?&quot; with yes; &quot;&amp;&quot; marks its access key. The toolkit&apos;s own text.</extracomment>
        <translation>അതെ(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>The button that answers &quot;Are you sure you want to quit?&quot; with no; &quot;&amp;&quot; marks its access key. The toolkit&apos;s own text.</extracomment>
        <translation>അല്ല(&amp;N)</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>ternio: cannot connect to a display</source>
        <extracomment>Printed on the terminal when there is no display to show the game on.</extracomment>
        <translation>ternio: ഒരു ഡിസ്പ്ലേയുമായും ബന്ധിപ്പിക്കാൻ കഴിയുന്നില്ല</translation>
    </message>
    <message>
        <source>ternio: the platform &quot;%1&quot; has no screen</source>
        <extracomment>Printed on the terminal when the window system (%1, such as &quot;linuxfb&quot;) offers no screen to show the game on.</extracomment>
        <translation>ternio: “%1” പ്ലാറ്റ്ഫോമിൽ സ്ക്രീൻ ഒന്നുമില്ല</translation>
    </message>
    <message>
        <source>ternio: cannot start on the platform &quot;%1&quot;: %2</source>
        <extracomment>Printed on the terminal when the window system asked for (in QT_QPA_PLATFORM) does not exist: %1 its name, %2 the toolkit&apos;s own reason and the names there are.</extracomment>
        <translation>ternio: “%1” പ്ലാറ്റ്ഫോമിൽ തുടങ്ങാൻ കഴിയുന്നില്ല: %2</translation>
    </message>
    <message>
        <source>ternio: another program destroyed the window &quot;%1&quot;; the game ends</source>
        <extracomment>Printed on the terminal when another program has destroyed one of the game&apos;s windows, and the game ends: %1 the window&apos;s title, such as &quot;Ternio&quot;.</extracomment>
        <translation>ternio: മറ്റൊരു പ്രോഗ്രാം “%1” ജാലകം നശിപ്പിച്ചു; കളി അവസാനിക്കുന്നു</translation>
    </message>
    <message>
        <source>ternio: ignoring %1=&quot;%2&quot;: the windows fit on a screen at scale factors from %3 to %4 only (a desktop DPI from %5 to %6)</source>
        <extracomment>A warning on the terminal at start, one line: %1 a variable of the environment or the desktop&apos;s setting (Xft.dpi) that sets the size of the windows, %2 its value; %3 and %4 the smallest and the largest scale factor, %5 and %6 the same as dots per inch.</extracomment>
        <translation>ternio: %1=&quot;%2&quot; അവഗണിക്കുന്നു: %3 മുതൽ %4 വരെയുള്ള സ്കെയിൽ ഘടകങ്ങളിൽ മാത്രമേ ജാലകങ്ങൾ സ്ക്രീനിൽ ഒതുങ്ങൂ (ഡെസ്ക്ടോപ്പ് DPI %5 മുതൽ %6 വരെ)</translation>
    </message>
</context>
<context>
    <name>ternio::frmTernio</name>
    <message>
        <source>The game is over. Press %1 to play again.</source>
        <extracomment>Said when a key is pressed on the board of a finished game; %1 is the key that presses Play Again, such as &quot;Alt+P&quot;. Heard, never shown.</extracomment>
        <translation>കളി കഴിഞ്ഞു. വീണ്ടും കളിക്കാൻ %1 അമർത്തുക.</translation>
    </message>
    <message>
        <source>Press 1 to 9 to play a cell, row by row from the top left.</source>
        <extracomment>Said when the game window appears, for players who cannot see the board: the digit keys play the cells in reading order. Heard, never shown.</extracomment>
        <translation>ഒരു കളത്തിൽ കളിക്കാൻ 1 മുതൽ 9 വരെയുള്ള ഒരു കീ അമർത്തുക; മുകളിൽ ഇടത്തുനിന്ന് വരിവരിയായി.</translation>
    </message>
    <message>
        <source>Played %1, won %2, lost %3, tied %4.</source>
        <extracomment>Said after the result of a game: the four scores.</extracomment>
        <translation>കളികൾ: %1, ജയം: %2, തോൽവി: %3, സമനില: %4.</translation>
    </message>
</context>
<context>
    <name>ternio::frmTernioWelcome</name>
    <message>
        <source>Select &apos;X&apos; or &apos;O&apos; and click OK. %1 is selected.</source>
        <extracomment>The welcome window as a screen reader describes it: the frame&apos;s caption as a sentence, then the mark that is selected (%1: X or O as the screen reader says it, see &quot;Cells&quot;). Say the marks of the first sentence as that text says them. Heard, never shown.</extracomment>
        <translation>X അല്ലെങ്കിൽ O തിരഞ്ഞെടുത്ത് ശരി അമർത്തുക. %1 ആണ് തിരഞ്ഞെടുത്തത്.</translation>
    </message>
</context>
</TS>
