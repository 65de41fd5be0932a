<?xml version="1.0" encoding="UTF-8"?>
<!-- The bookings of an account statement as plain text with CR LF line ends: one line of
     tab-separated fields per booking, then the balances. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="text" encoding="windows-1252"/>
<xsl:decimal-format name="de" decimal-separator="," grouping-separator="."/>

<xsl:template match="/">
<xsl:value-of select="*/@AppName"/><xsl:text> - Kontoauszüge&#13;&#10;&#13;&#10;</xsl:text>
<xsl:value-of select="*/@Info"/><xsl:text>&#13;&#10;&#13;&#10;</xsl:text>
<xsl:for-each select="/TRANSACTIONS/TRANSACTION">
<xsl:apply-templates select="DATE_CREATION/DATE"/><xsl:text>&#9;</xsl:text>
<xsl:apply-templates select="DATE_EXECUTED/DATE"/><xsl:text>&#9;</xsl:text>
<xsl:value-of select="SENDER/ADDRESS/NAME"/><xsl:text>&#9;</xsl:text>
<xsl:for-each select="PURPOSE/TEXT[. != '']"><xsl:if test="position() &gt; 1"><xsl:text> </xsl:text></xsl:if><xsl:value-of select="."/></xsl:for-each><xsl:text>&#9;</xsl:text>
<xsl:call-template name="betrag"><xsl:with-param name="knoten" select="AMOUNT/VALUE"/></xsl:call-template>
<xsl:text>&#13;&#10;</xsl:text>
</xsl:for-each>
<xsl:text>&#13;&#10;&#13;&#10;Status: Anzahl Umsätze: </xsl:text><xsl:value-of select="count(/TRANSACTIONS/TRANSACTION)"/>
<xsl:text>&#9;Kontostand alt: </xsl:text><xsl:call-template name="betrag"><xsl:with-param name="knoten" select="/TRANSACTIONS/OLD_BALANCE/VALUE"/></xsl:call-template>
<xsl:text>&#9;Kontostand neu: </xsl:text><xsl:call-template name="betrag"><xsl:with-param name="knoten" select="/TRANSACTIONS/NEW_BALANCE/VALUE"/></xsl:call-template>
<xsl:text>&#9;Differenz: </xsl:text><xsl:call-template name="euro"><xsl:with-param name="wert" select="*/@Diff"/></xsl:call-template>
<xsl:text>&#13;&#10;</xsl:text>
</xsl:template>

<xsl:template match="DATE"><xsl:value-of select="@DAY"/>.<xsl:value-of select="@MONTH"/>.<xsl:value-of select="@YEAR"/></xsl:template>

<!-- A VALUE node as a number: decimal point or comma, sign from PREFIX. -->
<xsl:template match="VALUE" mode="zahl">
<xsl:variable name="text" select="normalize-space(.)"/>
<xsl:variable name="zahl">
<xsl:choose>
<xsl:when test="contains($text, ',')"><xsl:value-of select="translate(translate($text, '.', ''), ',', '.')"/></xsl:when>
<xsl:otherwise><xsl:value-of select="$text"/></xsl:otherwise>
</xsl:choose>
</xsl:variable>
<xsl:choose>
<xsl:when test="string(number($zahl)) = 'NaN'">0</xsl:when>
<xsl:when test="@PREFIX = '-'"><xsl:value-of select="-number($zahl)"/></xsl:when>
<xsl:otherwise><xsl:value-of select="number($zahl)"/></xsl:otherwise>
</xsl:choose>
</xsl:template>

<xsl:template name="euro"><xsl:param name="wert"/><xsl:choose><xsl:when test="string(number($wert)) = 'NaN'">0,00</xsl:when><xsl:otherwise><xsl:value-of select="format-number(number($wert), '#.##0,00', 'de')"/></xsl:otherwise></xsl:choose> EUR</xsl:template>

<xsl:template name="betrag"><xsl:param name="knoten"/><xsl:call-template name="euro"><xsl:with-param name="wert"><xsl:apply-templates select="$knoten" mode="zahl"/></xsl:with-param></xsl:call-template></xsl:template>

</xsl:stylesheet>
