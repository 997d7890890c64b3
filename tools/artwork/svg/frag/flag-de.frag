<rect x="0" y="0" width="28" height="6.4" fill="#1A1A1A"/><rect x="0" y="6.4" width="28" height="6.3" fill="#D00000"/><rect x="0" y="12.7" width="28" height="6.3" fill="#FFCC00"/>
