<!-- The cross section of a ribbed belt, in a 36 x 18 box: the profile. -->
<path d="M3 4 Q3 3 4 3 L32 3 Q33 3 33 4 L33 9 L30.5 15 L28 9 L25.5 15 L23 9 L20.5 15 L18 9 L15.5 15 L13 9 L10.5 15 L8 9 L5.5 15 L3 9 Z" fill="${FG}"/>
<path d="M5 6 L31 6" stroke="${DETAIL}" stroke-width="1.2" stroke-linecap="round"/>
