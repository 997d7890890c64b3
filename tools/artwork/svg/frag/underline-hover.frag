<rect x="38" y="19.6" width="${TW}" height="1.6" rx="0.8" fill="${ACCENT}"/>
