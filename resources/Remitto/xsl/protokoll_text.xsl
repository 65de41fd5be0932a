<?xml version="1.0" encoding="UTF-8"?>
<!-- The result protocol of an online run as plain text with CR LF line ends: one line of
     tab-separated fields per TRANSACTION, the counts and the sum of the accepted amounts. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="text" encoding="windows-1252"/>
<!-- Tabs and line breaks inside a field become blanks: a line stays one booking or transaction
     with its fields between tabs. -->
<xsl:variable name="steuerzeichen" select="'&#9;&#10;&#13;'"/>

<xsl:template match="/">
<xsl:value-of select="translate(*/@AppName, $steuerzeichen, '   ')"/><xsl:text> - Online Ergebnisse&#13;&#10;</xsl:text>
<xsl:for-each select="(//TRANSACTION)[1]">
<xsl:value-of select="translate(SENDER/ADDRESS/NAME, $steuerzeichen, '   ')"/>
<xsl:text> KtoNr: </xsl:text><xsl:value-of select="translate(SENDER/ACCOUNT/ACCOUNTID, $steuerzeichen, '   ')"/>
<xsl:text> Blz: </xsl:text><xsl:value-of select="translate(SENDER/ACCOUNT/FI, $steuerzeichen, '   ')"/>
<xsl:text> bei </xsl:text><xsl:value-of select="translate(SENDER/ACCOUNT/FI/@NAME, $steuerzeichen, '   ')"/>
<xsl:text>&#9;Datum: </xsl:text><xsl:value-of select="translate(@Datum, $steuerzeichen, '   ')"/><xsl:text>&#13;&#10;</xsl:text>
</xsl:for-each>
<xsl:text>&#13;&#10;</xsl:text>
<xsl:for-each select="//TRANSACTION">
<xsl:value-of select="translate(@Nummer, $steuerzeichen, '   ')"/><xsl:text>&#9;</xsl:text>
<xsl:value-of select="@Zustand"/><xsl:value-of select="@Art"/><xsl:text>&#9;</xsl:text>
<xsl:value-of select="translate(@Betrag, $steuerzeichen, '   ')"/><xsl:text>&#9;(</xsl:text>
<xsl:value-of select="translate(RECEIVER/ADDRESS/NAME, $steuerzeichen, '   ')"/>
<xsl:choose>
<xsl:when test="TRANSACTION_KEY = 13"><xsl:text> IBAN: </xsl:text><xsl:value-of select="translate(RECEIVER/ACCOUNT/IBAN, $steuerzeichen, '   ')"/><xsl:text> BIC: </xsl:text><xsl:value-of select="translate(RECEIVER/ACCOUNT/BIC, $steuerzeichen, '   ')"/></xsl:when>
<xsl:otherwise><xsl:text> KtoNr.: </xsl:text><xsl:value-of select="translate(RECEIVER/ACCOUNT/ACCOUNTID, $steuerzeichen, '   ')"/><xsl:text> BLZ: </xsl:text><xsl:value-of select="translate(RECEIVER/ACCOUNT/FI, $steuerzeichen, '   ')"/><xsl:text> bei </xsl:text><xsl:value-of select="translate(RECEIVER/ACCOUNT/FI/@NAME, $steuerzeichen, '   ')"/></xsl:otherwise>
</xsl:choose>
<xsl:text>)&#9;</xsl:text>
<xsl:for-each select="PURPOSE/TEXT[. != '']"><xsl:if test="position() &gt; 1"><xsl:text> </xsl:text></xsl:if><xsl:value-of select="translate(., $steuerzeichen, '   ')"/></xsl:for-each>
<xsl:text>&#13;&#10;</xsl:text>
</xsl:for-each>
<xsl:text>&#13;&#10;Anzahl Transaktionen: </xsl:text><xsl:value-of select="*/@Anzahl"/>
<xsl:text>, davon abgelehnt: </xsl:text><xsl:value-of select="*/@Abgelehnt"/>
<xsl:text>, davon akzeptiert: </xsl:text><xsl:value-of select="*/@Akzeptiert"/>
<xsl:text>&#13;&#10;Gesamt Zahlungsbetrag (nur akzeptierte Transaktionen!): </xsl:text>
<xsl:value-of select="translate(*/@Summe, $steuerzeichen, '   ')"/>
<xsl:text>&#13;&#10;</xsl:text>
</xsl:template>

</xsl:stylesheet>
