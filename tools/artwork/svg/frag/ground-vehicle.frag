<ellipse cx="50" cy="64.5" rx="36" ry="2.6" fill="${GROUND_C}"/>
