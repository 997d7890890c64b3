<rect x="0" y="0" width="9.4" height="19" fill="#1E8C45"/><rect x="9.4" y="0" width="9.3" height="19" fill="#F4F4F4"/><rect x="18.7" y="0" width="9.3" height="19" fill="#CE2B37"/>
