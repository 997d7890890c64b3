<!-- A label tag, in a 26 x 26 box: search by the maker's code. -->
<path fill-rule="evenodd" fill="${GLYPH}" d="M6 8.6 Q6 7 7.6 7 L14.4 7 Q15.1 7 15.6 7.5 L20.6 12.4 Q21.3 13 20.6 13.6 L15.6 18.5 Q15.1 19 14.4 19 L7.6 19 Q6 19 6 17.4 Z M11.6 13 A1.8 1.8 0 1 0 8 13 A1.8 1.8 0 1 0 11.6 13 Z"/>
