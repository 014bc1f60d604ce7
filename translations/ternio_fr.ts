<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Cells</name>
    <message>
        <source>Top left</source>
        <extracomment>A cell&apos;s name for screen readers: the top row&apos;s left cell.</extracomment>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Top</source>
        <extracomment>A cell&apos;s name for screen readers: the top row&apos;s middle cell.</extracomment>
        <translation>En haut</translation>
    </message>
    <message>
        <source>Top right</source>
        <extracomment>A cell&apos;s name for screen readers: the top row&apos;s right cell.</extracomment>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>A cell&apos;s name for screen readers: the middle row&apos;s left cell.</extracomment>
        <translation>À gauche</translation>
    </message>
    <message>
        <source>Centre</source>
        <extracomment>A cell&apos;s name for screen readers: the middle cell of the board.</extracomment>
        <translation>Au centre</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>A cell&apos;s name for screen readers: the middle row&apos;s right cell.</extracomment>
        <translation>À droite</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <extracomment>A cell&apos;s name for screen readers: the bottom row&apos;s left cell.</extracomment>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Bottom</source>
        <extracomment>A cell&apos;s name for screen readers: the bottom row&apos;s middle cell.</extracomment>
        <translation>En bas</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <extracomment>A cell&apos;s name for screen readers: the bottom row&apos;s right cell.</extracomment>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A cell for screen readers: %1 its name, %2 its mark or &quot;empty&quot;, &quot;Top left, X&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>The content of a free cell, for screen readers: &quot;Top left, empty&quot;.</extracomment>
        <translation>vide</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Three in a Row</source>
        <extracomment>The kind of program, in menus beside its name.</extracomment>
        <translation>Trois en ligne</translation>
    </message>
    <message>
        <source>Play X or O against the computer on a three-by-three board</source>
        <extracomment>The menu entry&apos;s tooltip.</extracomment>
        <translation>Joue X ou O contre l&apos;ordinateur sur une grille de trois sur trois</translation>
    </message>
    <message>
        <source>noughts;crosses;three in a row;board game;</source>
        <extracomment>Search words for the menu and software centres, each followed by a semicolon; keep the semicolons.</extracomment>
        <translation>morpion;trois en ligne;jeu de plateau;</translation>
    </message>
    <message>
        <source>Three in a row against the computer</source>
        <extracomment>One line in software centres.</extracomment>
        <translation>Trois en ligne contre l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Ternio is a small board game for one person. You play X or O against the computer on a board of three by three cells; whoever first fills a row, a column or a diagonal with their own mark wins, and a full board without such a line is a tie.</source>
        <extracomment>The software centre&apos;s description, first paragraph.</extracomment>
        <translation>Ternio est un petit jeu de plateau pour une personne. Tu joues X ou O contre l&apos;ordinateur sur une grille de trois cases sur trois ; le premier qui remplit une ligne, une colonne ou une diagonale avec son signe gagne, et une grille pleine sans une telle ligne est un match nul.</translation>
    </message>
    <message>
        <source>Who moves first is drawn at random for every game. The computer answers every move at once, and a scoreboard counts the games played, won, lost and tied since the start.</source>
        <extracomment>The software centre&apos;s description, second paragraph.</extracomment>
        <translation>Qui commence est tiré au sort à chaque partie. L&apos;ordinateur répond aussitôt à chaque coup, et un tableau compte les parties jouées, gagnées, perdues et nulles depuis le début.</translation>
    </message>
    <message>
        <source>Play with the mouse or the keyboard: the digit keys play the cells.</source>
        <extracomment>The software centre&apos;s list of features.</extracomment>
        <translation>Joue à la souris ou au clavier : les touches 1 à 9 jouent les cases.</translation>
    </message>
    <message>
        <source>Readable by screen readers: every cell says where it is and what it holds.</source>
        <extracomment>The software centre&apos;s list of features.</extracomment>
        <translation>Lisible par les lecteurs d&apos;écran : chaque case dit où elle est et ce qu&apos;elle contient.</translation>
    </message>
    <message>
        <source>Sharp on high-density screens.</source>
        <extracomment>The software centre&apos;s list of features.</extracomment>
        <translation>Net sur les écrans à haute densité.</translation>
    </message>
    <message>
        <source>A won game</source>
        <extracomment>Captions of the software centre&apos;s screenshots.</extracomment>
        <translation>Une partie gagnée</translation>
    </message>
    <message>
        <source>Choosing X or O</source>
        <extracomment>Caption of the software centre&apos;s screenshot of the welcome window.</extracomment>
        <translation>Choisir X ou O</translation>
    </message>
    <message>
        <source>The first release: play X or O against the computer with the mouse or the keyboard, with a screen reader, in eight languages, with the rules and keys on F1.</source>
        <extracomment>The notes of the first release, in software centres.</extracomment>
        <translation>La première version : jouez X ou O contre l&apos;ordinateur avec la souris ou le clavier, avec un lecteur d&apos;écran, en huit langues, avec les règles et les touches sur F1.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Are you sure you want to quit?</source>
        <extracomment>The question before the game window closes.</extracomment>
        <translation>Veux-tu vraiment quitter ?</translation>
    </message>
    <message>
        <source>Quit Ternio</source>
        <extracomment>Title of the question before the game window closes.</extracomment>
        <translation>Quitter Ternio</translation>
    </message>
    <message>
        <source>YOU WIN !!!</source>
        <extracomment>The result banner, across the board: 537 pixels in a heavy 27.75-point font. Loud, like &quot;YOU WIN !!!&quot;.</extracomment>
        <translation>GAGNÉ !!!</translation>
    </message>
    <message>
        <source>YOU LOSE !!!</source>
        <extracomment>The result banner when the computer won: 537 pixels in a heavy 27.75-point font.</extracomment>
        <translation>PERDU !!!</translation>
    </message>
    <message>
        <source>IT&apos;S A TIE !!!</source>
        <extracomment>The result banner of a full board without a line: 537 pixels in a heavy 27.75-point font.</extracomment>
        <translation>MATCH NUL !!!</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>Title of the box that says who moves first.</extracomment>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>I will go first this time.</source>
        <extracomment>The computer speaks: it moves first in this game.</extracomment>
        <translation>Cette fois, je commence.</translation>
    </message>
    <message>
        <source>You go first this time.</source>
        <extracomment>The person moves first in this game.</extracomment>
        <translation>Cette fois, tu commences.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>How to Play Ternio</source>
        <extracomment>Title of the help box that F1 opens in either window; about 40 characters.</extracomment>
        <translation>Comment jouer à Ternio</translation>
    </message>
    <message>
        <source>Fill a row, a column or a diagonal with your mark before the computer does; a full board without such a line is a tie.</source>
        <extracomment>The help box&apos;s rule of the game, one sentence; the box grows to fit.</extracomment>
        <translation>Remplissez une ligne, une colonne ou une diagonale avec votre signe avant l&apos;ordinateur ; une grille pleine sans une telle ligne est un match nul.</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>The help box&apos;s heading before the list of keys.</extracomment>
        <translation>Touches</translation>
    </message>
    <message>
        <source>1 to 9: play the cells in reading order, 1 the top left and 9 the bottom right cell.</source>
        <extracomment>The help box: the digit keys above the letters; the box grows to fit.</extracomment>
        <translation>1 à 9 : choisissent les cases dans l&apos;ordre de lecture, 1 la case en haut à gauche et 9 celle en bas à droite.</translation>
    </message>
    <message>
        <source>Keypad 1 to 9: play the cells by their place on the keypad, 7 8 9 the top row and 1 2 3 the bottom row.</source>
        <extracomment>The help box: the digit keys of the number pad; the box grows to fit.</extracomment>
        <translation>1 à 9 du pavé numérique : choisissent les cases selon leur place sur le pavé, 7 8 9 la rangée du haut et 1 2 3 celle du bas.</translation>
    </message>
    <message>
        <source>%1: play again once a game is over.</source>
        <extracomment>The help box: %1 is the access key of the Play Again button, such as &quot;Alt+P&quot;.</extracomment>
        <translation>%1 : rejouer une fois la partie finie.</translation>
    </message>
    <message>
        <source>%1 or %2: quit, after a question.</source>
        <extracomment>The help box: %1 is the access key of the Quit button, such as &quot;Alt+Q&quot;, %2 the shortcut &quot;Ctrl+Q&quot; as the language writes it.</extracomment>
        <translation>%1 ou %2 : quitter, après confirmation.</translation>
    </message>
    <message>
        <source>Enter or Space: press the button that has the focus.</source>
        <extracomment>The help box: the keys that press the button that has the focus, as the keyboard names them.</extracomment>
        <translation>Entrée ou Espace : activent le bouton qui a le focus.</translation>
    </message>
    <message>
        <source>F1: show this help.</source>
        <extracomment>The help box: the key that opens it.</extracomment>
        <translation>F1 : affiche cette aide.</translation>
    </message>
    <message>
        <source>About Ternio</source>
        <extracomment>The help box&apos;s heading before the version and the licence.</extracomment>
        <translation>À propos de Ternio</translation>
    </message>
    <message>
        <source>Version %1, free software under the MIT licence.</source>
        <extracomment>The help box: %1 is the version number, such as &quot;1.0.0&quot;.</extracomment>
        <translation>Version %1, logiciel libre sous licence MIT.</translation>
    </message>
    <message>
        <source>Home page: %1</source>
        <extracomment>The help box: %1 is the project&apos;s web address.</extracomment>
        <translation>Site web : %1</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Games Played:</source>
        <extracomment>Scoreboard caption before the number of games played: 77 pixels in an 8.25-point font.</extracomment>
        <translation>Jouées :</translation>
    </message>
    <message>
        <source>Games Won:</source>
        <extracomment>Scoreboard caption before the number of games won: 77 pixels in an 8.25-point font.</extracomment>
        <translation>Gagnées :</translation>
    </message>
    <message>
        <source>Games Lost:</source>
        <extracomment>Scoreboard caption before the number of games lost: 65 pixels in an 8.25-point font.</extracomment>
        <translation>Perdues :</translation>
    </message>
    <message>
        <source>Games Tied:</source>
        <extracomment>Scoreboard caption before the number of games that ended in a tie: 65 pixels in an 8.25-point font.</extracomment>
        <translation>Nulles :</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <extracomment>Button that starts the next game: 117 pixels in a 12-point font; &quot;&amp;&quot; marks the access key, which must differ from Quit&apos;s.</extracomment>
        <translation>&amp;Rejouer</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <extracomment>Button that ends the game after a question: 117 pixels in a 12-point font; &quot;&amp;&quot; marks the access key.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Welcome to Ternio!</source>
        <extracomment>The welcome window&apos;s heading: 321 pixels in a 14.25-point font.</extracomment>
        <translation>Bienvenue dans Ternio !</translation>
    </message>
    <message>
        <source>Select &apos;X&apos; or &apos;O&apos; and click OK</source>
        <extracomment>Caption of the frame around the choice of mark: 257 pixels in a 9.75-point font. The marks X and O stay.</extracomment>
        <translation>Choisis &apos;X&apos; ou &apos;O&apos; et clique sur OK</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The welcome window&apos;s button: 137 pixels in a 14.25-point font.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Welcome to Ternio</source>
        <extracomment>The welcome window&apos;s caption, shown in window lists and window switchers, not in the window itself; room for about 40 characters.</extracomment>
        <translation>Bienvenue dans Ternio</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>ternio: cannot connect to a display</source>
        <extracomment>Printed on the terminal when there is no display to show the game on.</extracomment>
        <translation>ternio : impossible de se connecter à un écran</translation>
    </message>
</context>
<context>
    <name>ternio::frmTernio</name>
    <message>
        <source>The game is over: %1 plays again.</source>
        <extracomment>Said when a key is pressed on the board of a finished game; %1 is the key that presses Play Again, such as &quot;Alt+P&quot;.</extracomment>
        <translation>La partie est finie : %1 pour rejouer.</translation>
    </message>
    <message>
        <source>%1 is taken.</source>
        <extracomment>Said when a key or click chooses an occupied cell; %1 is the cell, such as &quot;Top left&quot;.</extracomment>
        <translation>%1 : case prise.</translation>
    </message>
    <message>
        <source>Digit keys 1 to 9 play the cells.</source>
        <extracomment>Said when the game window appears, for players who cannot see the board.</extracomment>
        <translation>Les touches 1 à 9 jouent les cases.</translation>
    </message>
    <message>
        <source>Played %1, won %2, lost %3, tied %4.</source>
        <extracomment>Said after the result of a game: the four scores.</extracomment>
        <translation>Jouées %1, gagnées %2, perdues %3, nulles %4.</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <extracomment>A move as a screen reader says it: %1 the mark (X or O), %2 the cell in lower case, &quot;X top left.&quot;</extracomment>
        <translation>%1 %2.</translation>
    </message>
</context>
<context>
    <name>ternio::frmTernioWelcome</name>
    <message>
        <source>%1. %2 is selected.</source>
        <extracomment>The welcome window as a screen reader describes it: the frame&apos;s caption, then the mark that is selected.</extracomment>
        <translation>%1. %2 est choisi.</translation>
    </message>
</context>
</TS>
