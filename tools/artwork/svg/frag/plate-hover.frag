<!-- The whole button answers the pointer: the click region is cut from this picture. -->
<rect x="0" y="0" width="${W}" height="23" rx="4" fill="#1D4A78"/>
