<rect x="0" y="0" width="11.2" height="19" fill="#046A38"/><rect x="11.2" y="0" width="16.8" height="19" fill="#DA291C"/>
