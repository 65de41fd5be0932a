<?xml version="1.0" encoding="UTF-8"?>
<!-- The bookings of an account statement as plain text with CR LF line ends: one line of
     tab-separated fields per booking, then the balances. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="text" encoding="windows-1252"/>
<!-- Tabs and line breaks inside a field become blanks: a line stays one booking or transaction
     with its fields between tabs. -->
<xsl:variable name="steuerzeichen" select="'&#9;&#10;&#13;'"/>

<xsl:template match="/">
<xsl:value-of select="translate(*/@AppName, $steuerzeichen, '   ')"/><xsl:text> - Kontoauszüge&#13;&#10;&#13;&#10;</xsl:text>
<xsl:value-of select="translate(*/@Info, $steuerzeichen, '   ')"/><xsl:text>&#13;&#10;&#13;&#10;</xsl:text>
<xsl:for-each select="/TRANSACTIONS/TRANSACTION">
<xsl:value-of select="translate(@Buchung, $steuerzeichen, '   ')"/><xsl:text>&#9;</xsl:text>
<xsl:value-of select="translate(@Wertstellung, $steuerzeichen, '   ')"/><xsl:text>&#9;</xsl:text>
<xsl:value-of select="translate(SENDER/ADDRESS/NAME, $steuerzeichen, '   ')"/><xsl:text>&#9;</xsl:text>
<xsl:for-each select="PURPOSE/TEXT[. != '']"><xsl:if test="position() &gt; 1"><xsl:text> </xsl:text></xsl:if><xsl:value-of select="translate(., $steuerzeichen, '   ')"/></xsl:for-each><xsl:text>&#9;</xsl:text>
<xsl:value-of select="translate(@Betrag, $steuerzeichen, '   ')"/>
<xsl:text>&#13;&#10;</xsl:text>
</xsl:for-each>
<xsl:text>&#13;&#10;&#13;&#10;Status: Anzahl Umsätze: </xsl:text><xsl:value-of select="count(/TRANSACTIONS/TRANSACTION)"/>
<xsl:text>&#9;Kontostand alt: </xsl:text><xsl:value-of select="translate(*/@SaldoAlt, $steuerzeichen, '   ')"/>
<xsl:text>&#9;Kontostand neu: </xsl:text><xsl:value-of select="translate(*/@SaldoNeu, $steuerzeichen, '   ')"/>
<xsl:text>&#9;Differenz: </xsl:text><xsl:value-of select="translate(*/@Differenz, $steuerzeichen, '   ')"/>
<xsl:text>&#13;&#10;</xsl:text>
</xsl:template>

</xsl:stylesheet>
