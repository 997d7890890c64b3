<rect x="0" y="0" width="28" height="19" fill="#C8102E"/><rect x="0" y="4.75" width="28" height="9.5" fill="#FFC400"/>
